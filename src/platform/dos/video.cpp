// Video settings, ROM character sets and the Ctrl-Break flag, on DOS.
#include "platform/dos/intcall.h"
#include "platform/platform.h"

// The video BIOS; BH = 0 (page 0) unless a call wants it otherwise.
void VideoSetMode(u8 mode) { Video(mode); }
void VideoSetCursorShape(u16 shape) { Video(0x0100, 0, shape); }
u16 VideoCursorShape() {
    Video(0x0300);
    return regs.cx;
}

void VideoClearWindow(u8 attribute, u16 topLeft, u16 bottomRight) {
    Raise(0x10, 0x0600, Word(attribute, 0), topLeft, bottomRight);
}

u8 VideoGetMode() { return Low(Video(0x0F00)); }
void VideoSetBorder(u8 colour) { Video(0x1001, Word(colour, 0), 0); }
u8 VideoGetBorder() {
    Video(0x1008);
    return High(regs.bx);
}
void VideoLoadRomFont(u8 subfunction) { Video(Word(0x11, subfunction)); }  // BL = 0: block 0

u8 DosGetBreakFlag() {
    Dos(0x3300);
    return Low(regs.dx);
}
void DosSetBreakFlag(u8 flag) { Dos(0x3301, flag); }
