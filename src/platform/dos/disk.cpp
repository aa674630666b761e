// Files, directories, drives and disks, and programs, on DOS.
#include "platform/dos/intcall.h"
#include "platform/platform.h"

extern "C" u16 dos_exec(const char* path, const void* block);

// For the services that pass more than Raise carries: a pointer in SI or
// DI, or a buffer in ES.
static Regs r;

static Regs& Dos21() {
    Interrupt(0x21, &r);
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

u16 DosTruename(const char* name, u8* path) {
    InitRegs(&r);
    r.ax = 0x6000;
    r.si = Near(name);
    r.di = Near(path);
    return DosError(Dos21());
}

u16 DosCurrentDirectory(u8 drive, u8* text) {
    InitRegs(&r);
    r.ax = 0x4700;
    r.dx = drive;
    r.si = Near(text);
    return DosError(Dos21());
}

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

// The diskette BIOS: cylinder 0, head 0 of the drive in DL, the buffer at
// segment:0.
static u8 Diskette(u16 ax, u8 drive, u16 cx, u16 segment) {
    InitRegs(&r);
    r.ax = ax;
    r.cx = cx;
    r.dx = drive;
    r.es = segment;
    Interrupt(0x13, &r);
    return (r.flags & CarryFlag) ? High(r.ax) : 0;
}

u8 DisketteVerify(u8 drive, u16 segment) {
    Diskette(0x0000, drive, 0, segment);
    return Diskette(0x0401, drive, 0x0001, segment);
}
u8 DisketteWriteTest(u8 drive, u16 segment) { return Diskette(0x0301, drive, 0x0000, segment); }

u8 DosFindFirstFcb(const void* fcb, void* area) {
    Dos(0x1A00, Near(area));
    return Low(Dos(0x1100, Near(fcb)).ax);
}

u16 DosMediaId(u8 drive, void* record) { return DosError(Raise(0x21, 0x440D, drive, 0x0866, Near(record))); }

u16 DosRemote(u8 drive, u16* attributes) {
    Regs& r = Raise(0x21, 0x4409, drive);
    *attributes = r.dx;
    return DosError(r);
}

u8* DosParseFcb(u8* text, u8* fcb) {
    InitRegs(&r);
    r.ax = 0x2901;
    r.si = Near(text);
    r.di = Near(fcb);
    return (u8*)(u32)Dos21().si;
}

u16 DosExec(const char* path, const void* block) { return dos_exec(path, block); }

u16 DosChildReturn() { return Dos(0x4D00).ax; }

u16 DosReadFar(u16 handle, u16 segment, u16 offset, u16 count, u16* read) {
    InitRegs(&r);
    r.ax = 0x3F00;
    r.bx = handle;
    r.cx = count;
    r.dx = offset;
    r.ds = segment;
    Dos21();
    *read = r.ax;
    return DosError(r);
}

bool DosInputReady() { return Low(Raise(0x21, 0x4406, 0).ax) != 0; }
