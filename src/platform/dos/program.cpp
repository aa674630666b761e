// The program's routines that stay out of line on DOS (calls.h gives the
// rest): the true DOS version, the moves and the far-memory scans.  A .COM
// program lives in one segment that begins with its program prefix; DS and
// SS name it throughout, and other segments are reached through ES.
#include "platform/platform.h"

// 3306h: BX stays 0 where DOS does not know the call; 0 too when it sets
// the carry flag.
static u16 TrueVersion();
#pragma aux TrueVersion = \
    "mov ax,3306h" "xor bx,bx" "int 21h" "jnc known" "xor bx,bx" "known:" \
    __value [__bx] __modify __exact [__ax __bx __dx]

u16 DosTrueVersion() { return TrueVersion(); }

// The moves, DS:SI to ES:DI.
static void Move(void* to, const void* from, u16 count);
#pragma aux Move = \
    "push ds" "pop es" "cld" "rep movsb" \
    __parm [__di] [__si] [__cx] __modify __exact [__di __si __cx __es]

static void MoveIn(void* to, u16 segment, u16 offset, u16 count);
#pragma aux MoveIn = \
    "push ds" "pop es" "push ds" "mov ds,dx" "cld" "rep movsb" "pop ds" \
    __parm [__di] [__dx] [__si] [__cx] __modify __exact [__di __si __cx __es]

static void MoveOut(u16 segment, u16 offset, const void* from, u16 count);
#pragma aux MoveOut = \
    "mov es,dx" "cld" "rep movsb" \
    __parm [__dx] [__di] [__si] [__cx] __modify __exact [__di __si __cx __es]

void CopyBytes(void* to, const void* from, u16 count) { Move(to, from, count); }
void FarRead(void* to, u16 segment, u16 offset, u16 count) { MoveIn(to, segment, offset, count); }
void FarWrite(u16 segment, u16 offset, const void* from, u16 count) { MoveOut(segment, offset, from, count); }

// With string instructions: one each for a whole scan or comparison.  A
// count of 0 runs none: FarFind returns offset, FarEqual true.
static u16 Scan(u16 segment, u16 offset, u16 count, u8 value);
#pragma aux Scan = \
    "mov es,dx" "cld" "jcxz done" "repne scasb" "jne done" "dec di" "done:" \
    __parm [__dx] [__di] [__cx] [__al] __value [__di] __modify __exact [__di __cx __es]

static bool Compare(u16 segment, u16 offset, const void* bytes, u16 count);
#pragma aux Compare = \
    "mov es,dx" "cld" "cmp cx,cx" "repe cmpsb" "mov al,0" "jne done" "inc ax" "done:" \
    __parm [__dx] [__di] [__si] [__cx] __value [__al] __modify __exact [__ax __di __si __cx __es]

u16 FarFind(u16 segment, u16 offset, u16 count, u8 value) { return Scan(segment, offset, count, value); }
bool FarEqual(u16 segment, u16 offset, const void* bytes, u16 count) { return Compare(segment, offset, bytes, count); }
