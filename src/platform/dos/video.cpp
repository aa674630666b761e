// The video BIOS's cursor position, out of line on DOS (calls.h gives the
// rest of interrupt 10h): page 0, BH = 0.
#include "platform/platform.h"

// 02h: the position in DX.
static void SetCursor(u16 position);
#pragma aux SetCursor = \
    "mov ah,2" "xor bx,bx" "push bp" "int 10h" "pop bp" __parm [__dx] __modify ANY_REGISTER

// 03h: the position back in DX (the shape in CX).
static u16 GetCursor();
#pragma aux GetCursor = \
    "mov ah,3" "xor bx,bx" "push bp" "int 10h" "pop bp" __value [__dx] __modify ANY_REGISTER

void VideoSetCursorCall(u16 position) { SetCursor(position); }
u16 VideoGetCursor() { return GetCursor(); }
