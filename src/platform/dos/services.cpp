// The DOS console's routines that stay out of line on DOS (calls.h gives
// the rest).
#include "platform/platform.h"

// 02h: one character to standard output.
static void DisplayChar(u8 c);
#pragma aux DisplayChar = "mov ah,2" "int 21h" __parm [__dl] __modify __exact [__ax]

void DosDisplayChar(u8 c) { DisplayChar(c); }

// 09h: a text ended by "$".
static void DisplayString(const char* text);
#pragma aux DisplayString = "mov ah,9" "int 21h" __parm [__dx] __modify __exact [__ax]

void DosDisplayString(const char* text) { DisplayString(text); }

// 06h, or 0C06h (flush first), with DL = FFh: the zero flag says whether
// a character came.
static u16 DirectInput(u16 function);
#pragma aux DirectInput = \
    "mov dl,0FFh" "int 21h" "mov ah,1" "jnz done" "xor ax,ax" "done:" \
    __parm [__ax] __value [__ax] __modify __exact [__ax __dx]

u16 DosDirectInputCall(u16 function) { return DirectInput(function); }
