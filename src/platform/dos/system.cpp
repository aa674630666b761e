// The multiplex calls for Windows, out of line on DOS (calls.h gives the
// rest of the system queries).
#include "platform/platform.h"

// Multiplex, AX as given and the rest 0: AL.
static u8 Multiplex(u16 function);
#pragma aux Multiplex = \
    "push bp" "xor bx,bx" "xor cx,cx" "xor dx,dx" "int 2Fh" "pop bp" \
    __parm [__ax] __value [__al] __modify ANY_REGISTER

u8 WindowsModeCheck(u16 function) { return Multiplex(function); }

// Windows' broadcast as Windows 3.00 sends it for standard mode: DX 1,
// DI 0300h, CX and the pointers ES:BX and DS:SI zero.  The pointers it
// hands back are not ours to keep.
static u16 Broadcast(u16 function);
#pragma aux Broadcast = \
    "push bp" "push ds" "xor bx,bx" "mov es,bx" "mov ds,bx" "xor cx,cx" "mov dx,1" \
    "xor si,si" "mov di,0300h" "int 2Fh" "pop ds" "pop bp" \
    __parm [__ax] __value [__cx] __modify ANY_REGISTER

u16 WindowsBroadcast(u16 function) { return Broadcast(function); }
