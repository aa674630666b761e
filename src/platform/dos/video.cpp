// The video BIOS, interrupt 10h, always on page 0 (BH = 0) unless a call
// wants it otherwise.  Some BIOSes change BP, SI or DI in these calls: each
// routine keeps BP itself and tells the compiler the rest may change.
#include "platform/dos/registers.h"
#include "platform/platform.h"

// AX, BX and CX as given; AX back.
static u16 Video(u16 ax, u16 bx, u16 cx);
#pragma aux Video = "push bp" "int 10h" "pop bp" __parm [__ax] [__bx] [__cx] __value [__ax] __modify ANY_REGISTER

// AX and DX as given, BH = 0; DX back.
static u16 VideoDx(u16 ax, u16 dx);
#pragma aux VideoDx = \
    "push bp" "xor bx,bx" "int 10h" "pop bp" __parm [__ax] [__dx] __value [__dx] __modify ANY_REGISTER

// 03h: the cursor of page 0, its position in DX and its shape in CX.
static u32 Cursor();
#pragma aux Cursor = \
    "push bp" "mov ah,3" "xor bx,bx" "int 10h" "pop bp" "mov ax,dx" "mov dx,cx" \
    __value [__dx __ax] __modify ANY_REGISTER

// 06h, AL = 0: the window from CX to DX blanked in the attribute in BH.
static void Scroll(u16 attribute, u16 topLeft, u16 bottomRight);
#pragma aux Scroll = \
    "push bp" "mov ax,0600h" "int 10h" "pop bp" __parm [__bx] [__cx] [__dx] __modify ANY_REGISTER

void VideoSetMode(u8 mode) { Video(mode, 0, 0); }
void VideoSetCursorShape(u16 shape) { Video(0x0100, 0, shape); }
void VideoSetCursor(u8 row, u8 column) { VideoDx(0x0200, Word(row, column)); }
u16 VideoGetCursor() { return (u16)Cursor(); }
u16 VideoCursorShape() { return (u16)(Cursor() >> 16); }
void VideoClearWindow(u8 attribute, u16 topLeft, u16 bottomRight) { Scroll(Word(attribute, 0), topLeft, bottomRight); }
u16 VideoReadCell() { return Video(0x0800, 0, 0); }
void VideoWriteCell(u8 c, u8 attribute, u16 n) { Video(Word(0x09, c), attribute, n); }
void VideoWriteChar(u8 c, u16 n) { Video(Word(0x0A, c), 0, n); }
void VideoTeletype(u8 c) { Video(Word(0x0E, c), 0, 0); }
u8 VideoGetMode() { return Low(Video(0x0F00, 0, 0)); }
void VideoSetBorder(u8 colour) { Video(0x1001, Word(colour, 0), 0); }

// 1008h: the border colour in BH.
static u8 Border();
#pragma aux Border = "push bp" "mov ax,1008h" "int 10h" "pop bp" __value [__bh] __modify ANY_REGISTER

u8 VideoGetBorder() { return Border(); }
void VideoLoadRomFont(u8 subfunction) { Video(Word(0x11, subfunction), 0, 0); }  // BL = 0: block 0
