// The program itself, its memory and far memory, on DOS.  A .COM program
// lives in one segment that begins with its program prefix; DS and SS name
// it throughout, and other segments are reached through ES.
#include "platform/platform.h"

extern "C" char scratch_area[];  // behind the stack (startup.asm)
extern "C" u16 dos_exec(const char* path, const void* block);  // exec.asm

// Offset 0: the commands take that for granted (PREFIX in core/command_line.h).
extern "C" u8 program_prefix[256];  // startup.asm
u8* OwnPrefix() { return program_prefix; }

static u16 DataSegment();
#pragma aux DataSegment = "mov ax,ds" __value [__ax] __modify __exact []

u16 OwnSegment() { return DataSegment(); }

char* ScratchArea() { return scratch_area; }

static void Move(void* to, const void* from, u16 count);
#pragma aux Move = \
    "push ds" "pop es" "cld" "rep movsb" \
    __parm [__di] [__si] [__cx] __modify __exact [__di __si __cx __es]

static void Fill(void* to, u8 value, u16 count);
#pragma aux Fill = \
    "push ds" "pop es" "cld" "rep stosb" \
    __parm [__di] [__al] [__cx] __modify __exact [__di __cx __es]

void CopyBytes(void* to, const void* from, u16 count) { Move(to, from, count); }
void FillBytes(void* to, u8 value, u16 count) { Fill(to, value, count); }

// 4Ch.  The process ends here, so nothing needs keeping.
static void Exit(u8 code);
#pragma aux Exit = "mov ah,4Ch" "int 21h" __parm [__al] __aborts

void Terminate(u8 exitCode) { Exit(exitCode); }

// Interrupt 20h, which DOS 1 knows: CS names the prefix, as a .COM has it.
static void OldExit();
#pragma aux OldExit = "int 20h" __aborts

void TerminateOldDos() { OldExit(); }

u16 DosExec(const char* path, const void* block) { return dos_exec(path, block); }

static u16 ChildReturn();
#pragma aux ChildReturn = "mov ah,4Dh" "int 21h" __value [__ax]

u16 DosChildReturn() { return ChildReturn(); }

// 30h: AX, BX and CX come back changed.
static u16 Version();
#pragma aux Version = "mov ax,3000h" "int 21h" __value [__ax] __modify [__bx __cx]

u16 DosVersion() { return Version(); }

// 3306h: BX stays 0 where DOS does not know the call; 0 too when it sets
// the carry flag.
static u16 TrueVersion();
#pragma aux TrueVersion = \
    "mov ax,3306h" "xor bx,bx" "int 21h" "sbb ax,ax" "not ax" "and ax,bx" \
    __value [__ax] __modify [__bx __dx]

u16 DosTrueVersion() { return TrueVersion(); }

// Far memory through far pointers: the compiler loads ES with the segment.
static u8 __far* Far(u16 segment, u16 offset) { return (u8 __far*)((u32)segment << 16 | offset); }

u8 PeekByte(u16 segment, u16 offset) { return *Far(segment, offset); }
u16 PeekWord(u16 segment, u16 offset) { return *(u16 __far*)Far(segment, offset); }
void PokeByte(u16 segment, u16 offset, u8 value) { *Far(segment, offset) = value; }

static void MoveIn(void* to, u16 segment, u16 offset, u16 count);
#pragma aux MoveIn = \
    "push ds" "pop es" "push ds" "mov ds,dx" "cld" "rep movsb" "pop ds" \
    __parm [__di] [__dx] [__si] [__cx] __modify __exact [__di __si __cx __es]

static void MoveOut(u16 segment, u16 offset, const void* from, u16 count);
#pragma aux MoveOut = \
    "mov es,dx" "cld" "rep movsb" \
    __parm [__dx] [__di] [__si] [__cx] __modify __exact [__di __si __cx __es]

static void MoveWithin(u16 segment, u16 to, u16 from, u16 count);
#pragma aux MoveWithin = \
    "mov es,dx" "push ds" "mov ds,dx" "cld" "rep movsb" "pop ds" \
    __parm [__dx] [__di] [__si] [__cx] __modify __exact [__di __si __cx __es]

void FarRead(void* to, u16 segment, u16 offset, u16 count) { MoveIn(to, segment, offset, count); }
void FarWrite(u16 segment, u16 offset, const void* from, u16 count) { MoveOut(segment, offset, from, count); }
void FarMoveDown(u16 segment, u16 to, u16 from, u16 count) { MoveWithin(segment, to, from, count); }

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
