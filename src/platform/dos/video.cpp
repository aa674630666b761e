// Video settings, ROM character sets and the Ctrl-Break flag, on DOS.
#include "platform/dos/intcall.h"
#include "platform/platform.h"

// The video BIOS; BH = 0 (page 0) unless a call wants it otherwise.
static Regs& Video(u16 ax, u16 bx = 0) { return Raise(0x10, ax, bx); }

void VideoSetMode(u8 mode) { Video(mode); }
void VideoSetCursorShape(u16 shape) { Raise(0x10, 0x0100, 0, shape); }
u16 VideoCursorShape() { return Video(0x0300).cx; }

void VideoClearWindow(u8 attribute, u16 topLeft, u16 bottomRight) {
    Raise(0x10, 0x0600, Word(attribute, 0), topLeft, bottomRight);
}

u8 VideoGetMode() { return Low(Video(0x0F00).ax); }
void VideoSetBorder(u8 colour) { Video(0x1001, Word(colour, 0)); }
u8 VideoGetBorder() { return High(Video(0x1008).bx); }
void VideoLoadRomFont(u8 subfunction) { Video(Word(0x11, subfunction)); }  // BL = 0: block 0

u8 DosGetBreakFlag() { return Low(Dos(0x3300).dx); }
void DosSetBreakFlag(u8 flag) { Dos(0x3301, flag); }
