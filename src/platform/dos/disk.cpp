// The routines for files and disks that stay out of line on DOS (calls.h
// gives the rest).
#include "platform/platform.h"

// 40h.
static u16 Write(u16 handle, const void* data, u16 count);
#pragma aux Write = \
    "mov ah,40h" "int 21h" ERROR_CODE __parm [__bx] [__dx] [__cx] __value [__ax] __modify __exact [__ax]

u16 DosWrite(u16 handle, const void* data, u16 count) { return Write(handle, data, count); }

// 42h: the offset in CX:DX, the new position back in DX:AX.
static u16 Seek(u16 function, u16 handle, u32 offset, u32* position);
#pragma aux Seek = \
    "int 21h" "mov [si],ax" "mov 2[si],dx" ERROR_CODE \
    __parm [__ax] [__bx] [__cx __dx] [__si] __value [__ax] __modify __exact [__ax __dx]

u16 DosSeekCall(u16 function, u16 handle, u32 offset, u32* position) { return Seek(function, handle, offset, position); }

// The diskette BIOS, interrupt 13h, cylinder 0, head 0 of the drive in DL,
// the buffer at ES:0: the status byte, 0 when the carry flag came back
// clear.
static u8 Diskette(u16 function, u16 sector, u8 drive, u16 buffer);
#pragma aux Diskette = \
    "push bp" "mov es,bx" "xor bx,bx" "xor dh,dh" "int 13h" "pop bp" "mov al,0" "jnc done" "mov al,ah" "done:" \
    __parm [__ax] [__cx] [__dl] [__bx] __value [__al] __modify ANY_REGISTER

u8 DisketteCall(u16 function, u16 sector, u8 drive, u16 buffer) { return Diskette(function, sector, drive, buffer); }
