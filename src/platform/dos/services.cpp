// DOS and BIOS services on DOS, each one interrupt through intcall.
#include "platform/dos/intcall.h"
#include "platform/platform.h"

Regs regs;

// Made directly: DOS returns AX, BX and CX here and keeps the rest.
u16 DosVersion() {
    u16 ax = 0x3000;
    asm volatile("int $0x21" : "+a"(ax) : : "bx", "cx", "cc");
    return ax;
}

OUT_OF_LINE u16 DosTrueVersion() {
    Dos(0x3306);  // BX stays 0 where the call is unknown
    return (regs.flags & CarryFlag) ? 0 : regs.bx;
}
void DosDisplayChar(u8 c) { Dos(0x0200, c); }
void DosDisplayString(const char* text) {
    // The text's offset as a constant or a register, either way in a
    // 16-bit move (the compiler would load a constant as the whole 32-bit
    // register).
    u16 ax, dx;
    asm volatile("movw %w[t], %%dx\n\tcallw dos_display_string" : "=a"(ax), "=d"(dx) : [t] "ri"(text) : INTCALL_CLOBBERS);
}
void DosBufferedInput(u8* buffer) { Dos(0x0A00, Near(buffer)); }
void DosFlushKeyboard() { Dos(0x0C00); }

u32 DosGetVector(u8 vector) {
    Dos((u16)(0x3500 | vector));
    return (u32)regs.es << 16 | regs.bx;
}

u16 DosOpen(const char* name, u8 mode, u16* handle) {
    *handle = Dos((u16)(0x3D00 | mode), Near(name));
    return DosError();
}

u16 DosSeek(u16 handle, u8 method, u32 offset, u32* position) {
    u16 low = Raise(0x21, (u16)(0x4200 | method), handle, (u16)(offset >> 16), (u16)offset);
    *position = (u32)regs.dx << 16 | low;
    return DosError();
}

u16 DosWrite(u16 handle, const void* data, u16 count) {
    Raise(0x21, 0x4000, handle, count, Near(data));
    return DosError();
}

u16 DosDeviceInfo(u16 handle) {
    Dos(0x4400, 0, handle);
    return DosError() ? 0 : regs.dx;
}

u16 DosFirstMemoryBlock() {
    Dos(0x5200);
    return PeekWord(regs.es, (u16)(regs.bx - 2));
}

// The video BIOS, always on page 0 (BH = 0).
void VideoSetCursor(u8 row, u8 column) { Raise(0x10, 0x0200, Word(row, column)); }
OUT_OF_LINE u16 VideoGetCursor() {
    Video(0x0300);
    return regs.dx;
}
u16 VideoReadCell() { return Video(0x0800); }
void VideoWriteCell(u8 c, u8 attribute, u16 n) { Video((u16)(0x0900 | c), attribute, n); }
void VideoWriteChar(u8 c, u16 n) { Video((u16)(0x0A00 | c), 0, n); }
void VideoTeletype(u8 c) { Video((u16)(0x0E00 | c)); }

// The keyboard BIOS; base 00h for the standard functions, 10h for the
// enhanced ones.
u16 KeyboardRead(u8 base) { return Raise(0x16, Word(base, 0)); }

INLINED_BEGIN
INLINED bool KeyboardPeek(u8 base, u16* key) {
    *key = Raise(0x16, Word((u8)(base + 1), 0));
    return !(regs.flags & ZeroFlag);
}
INLINED_END

bool KeyboardStore(u16 key) { return Low(Raise(0x16, 0x0500, 0, key, 0)) == 0; }

void ReleaseTimeSlice() {
    Raise(0x28, 0);
    Raise(0x2F, 0x1680);
}

void DosCheckInput() { Dos(0x0B00); }

// Out of line: the hook and the unhook share it.
__attribute__((noinline)) void DosSetVector(u8 vector, u32 address) {
    InitRegs();
    regs.ax = (u16)(0x2500 | vector);
    regs.ds = (u16)(address >> 16);
    regs.dx = (u16)address;
    Dos21();
}

u32 DosGetTime() {
    Dos(0x2C00);
    return CxDx();
}

extern "C" void break_handler();
extern "C" volatile u8 break_seen;

u32 BreakHandler() { return (u32)OwnSegment() << 16 | (u16)(u32)&break_handler; }
bool BreakSeen() { return break_seen != 0; }
