// Files, directories, drives and disks, and programs, on DOS.
#include "platform/dos/intcall.h"
#include "platform/platform.h"

extern "C" u32 abs_read(u8 drive, u16 segment);
extern "C" u16 dos_exec(const char* path, const void* block);

// The services that pass more than Raise carries: a pointer in SI or DI,
// or a buffer in ES.  BX is 0.
static Regs& Call(u8 vector, u16 ax, u16 cx, u16 dx, u16 si, u16 di = 0, u16 es = OwnSegment()) {
    static Regs r;
    InitRegs(&r);
    r.ax = ax;
    r.cx = cx;
    r.dx = dx;
    r.si = si;
    r.di = di;
    r.es = es;
    Interrupt(vector, &r);
    return r;
}

u8 DosCurrentDrive() { return Low(Dos(0x1900).ax); }
u8 DosBootDrive() { return Low(Dos(0x3305).dx); }

u16 DosGetAttributes(const char* name, u16* attributes) {
    Regs& r = Dos(0x4300, Near(name));
    *attributes = r.cx;
    return DosError(r);
}

u32 DosFileDateTime(u16 handle) {
    Regs& r = Raise(0x21, 0x5700, handle);
    return (u32)r.dx << 16 | r.cx;
}

u16 DosTruename(const char* name, u8* path) { return DosError(Call(0x21, 0x6000, 0, 0, Near(name), Near(path))); }

u16 DosCurrentDirectory(u8 drive, u8* text) { return DosError(Call(0x21, 0x4700, 0, drive, Near(text))); }

void DosDiskFree(u8 drive, DiskFigures* figures) {
    Regs& r = Raise(0x21, 0x3600, 0, 0, drive);
    *figures = DiskFigures{r.ax, r.bx, r.cx, r.dx};
}

u16 DosAllocate(u16 paragraphs, u16* segment) {
    Raise(0x21, 0x4A00, 0x1000);  // keep only the 64 KB segment (ES is RUK's)
    Regs& r = Raise(0x21, 0x4800, paragraphs);
    *segment = r.ax;
    return DosError(r);
}

bool DiskAbsoluteRead(u8 drive, u16 segment, u16* error) {
    u32 v = abs_read(drive, segment);
    *error = (u16)v;
    return (v >> 16) == 0;
}

// The diskette BIOS: cylinder 0, head 0 of the drive in DL.
static u8 Diskette(u16 ax, u8 drive, u16 cx, u16 segment) {
    Regs& r = Call(0x13, ax, cx, drive, 0, 0, segment);
    return (r.flags & CarryFlag) ? High(r.ax) : 0;
}

void DisketteReset(u8 drive) { Diskette(0x0000, drive, 0, OwnSegment()); }
u8 DisketteVerify(u8 drive, u16 segment) { return Diskette(0x0401, drive, 0x0001, segment); }
u8 DisketteWriteTest(u8 drive, u16 segment) { return Diskette(0x0301, drive, 0x0000, segment); }

void DosSetTransferArea(void* area) { Dos(0x1A00, Near(area)); }
u8 DosFindFirstFcb(const void* fcb) { return Low(Dos(0x1100, Near(fcb)).ax); }

u16 DosMediaId(u8 drive, void* record) { return DosError(Raise(0x21, 0x440D, drive, 0x0866, Near(record))); }

u16 DosRemote(u8 drive, u16* attributes) {
    Regs& r = Raise(0x21, 0x4409, drive);
    *attributes = r.dx;
    return DosError(r);
}

u8* DosParseFcb(u8* text, u8* fcb) { return (u8*)(u32)Call(0x21, 0x2901, 0, 0, Near(text), Near(fcb)).si; }

u16 DosExec(const char* path, const void* block) { return dos_exec(path, block); }

u16 DosChildReturn() { return Dos(0x4D00).ax; }
