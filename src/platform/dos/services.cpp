// DOS and BIOS services on DOS, each one interrupt through the glove box.
#include "platform/dos/intcall.h"
#include "platform/platform.h"

// Out of line, so that each service costs only its call.
static Regs regs;

__attribute__((noinline)) Regs& Raise(u8 vector, u16 ax, u16 bx, u16 cx, u16 dx) {
    InitRegs(&regs);
    regs.ax = ax;
    regs.bx = bx;
    regs.cx = cx;
    regs.dx = dx;
    intcall(vector, &regs, &regs);
    return regs;
}

u16 DosVersion() { return Dos(0x3000).ax; }

u16 DosTrueVersion() {
    Regs& r = Dos(0x3306);  // BX stays 0 where the call is unknown
    return (r.flags & CarryFlag) ? 0 : r.bx;
}
void DosDisplayChar(u8 c) { Dos(0x0200, c); }
void DosDisplayString(const char* text) { Dos(0x0900, Near(text)); }
void DosBufferedInput(u8* buffer) { Dos(0x0A00, Near(buffer)); }
void DosFlushKeyboard() { Dos(0x0C00); }

u32 DosGetVector(u8 vector) {
    Regs& r = Dos((u16)(0x3500 | vector));
    return (u32)r.es << 16 | r.bx;
}

u16 DosOpen(const char* name, u8 mode, u16* handle) {
    Regs& r = Dos((u16)(0x3D00 | mode), Near(name));
    *handle = r.ax;
    return DosError(r);
}

u16 DosSeek(u16 handle, u8 method, u32 offset, u32* position) {
    Regs& r = Raise(0x21, (u16)(0x4200 | method), handle, (u16)(offset >> 16), (u16)offset);
    *position = (u32)r.dx << 16 | r.ax;
    return DosError(r);
}

u16 DosWrite(u16 handle, const void* data, u16 count) {
    return DosError(Raise(0x21, 0x4000, handle, count, Near(data)));
}

// The video BIOS, always on page 0 (BH = 0).
static Regs& Video(u16 ax, u16 bx = 0, u16 cx = 0, u16 dx = 0) { return Raise(0x10, ax, bx, cx, dx); }

void VideoSetCursor(u8 row, u8 column) { Video(0x0200, 0, 0, Word(row, column)); }
u16 VideoGetCursor() { return Video(0x0300).dx; }
u16 VideoReadCell() { return Video(0x0800).ax; }
void VideoWriteCell(u8 c, u8 attribute, u16 n) { Video((u16)(0x0900 | c), attribute, n); }
void VideoWriteChar(u8 c, u16 n) { Video((u16)(0x0A00 | c), 0, n); }
void VideoTeletype(u8 c) { Video((u16)(0x0E00 | c)); }

// The keyboard BIOS; base 00h for the standard functions, 10h for the
// enhanced ones.
u16 KeyboardRead(u8 base) { return Raise(0x16, Word(base, 0), 0, 0, 0).ax; }

bool KeyboardPeek(u8 base, u16* key) {
    Regs& r = Raise(0x16, Word((u8)(base + 1), 0), 0, 0, 0);
    *key = r.ax;
    return !(r.flags & ZeroFlag);
}

bool KeyboardStore(u16 key) { return Low(Raise(0x16, 0x0500, 0, key, 0).ax) == 0; }

void ReleaseTimeSlice() {
    Raise(0x28, 0, 0, 0, 0);
    Raise(0x2F, 0x1680, 0, 0, 0);
}

void DosCheckInput() { Dos(0x0B00); }

void DosSetVector(u8 vector, u32 address) {
    InitRegs(&regs);
    regs.ax = (u16)(0x2500 | vector);
    regs.ds = (u16)(address >> 16);
    regs.dx = (u16)address;
    intcall(0x21, &regs, &regs);
}

u32 DosGetTime() {
    Regs& r = Dos(0x2C00);
    return (u32)r.cx << 16 | r.dx;
}

extern "C" void break_handler();
extern "C" volatile u8 break_seen;

u32 BreakHandler() { return (u32)OwnSegment() << 16 | (u16)(u32)&break_handler; }
bool BreakSeen() { return break_seen != 0; }
