// Files, directories, drives and disks, and programs, on DOS.
#include "platform/dos/intcall.h"
#include "platform/platform.h"

extern "C" u16 dos_exec(const char* path, const void* block);
extern "C" u32 disk_absolute_read(u8 drive, u16 segment);

u32 DiskAbsoluteRead(u8 drive, u16 segment) { return disk_absolute_read(drive, segment); }

u8 DosCurrentDrive() { return Low(Dos(0x1900)); }
u8 DosBootDrive() {
    Dos(0x3305);
    return Low(regs.dx);
}

u16 DosGetAttributes(const char* name, u16* attributes) {
    Dos(0x4300, Near(name));
    *attributes = regs.cx;
    return DosError();
}

u32 DosFileDateTime(u16 handle) {
    Dos(0x5700, 0, handle);
    return DxCx();
}

u16 DosTruename(const char* name, u8* path) {
    DosSiDi(0x6000, Near(name), Near(path));
    return DosError();
}

u16 DosCurrentDirectory(u8 drive, u8* text) {
    InitRegs();
    regs.ax = 0x4700;
    regs.dx = drive;
    regs.si = Near(text);
    Dos21();
    return DosError();
}

void DosDiskFree(u8 drive, DiskFigures* figures) {
    Dos(0x3600, drive);
    *figures = DiskFigures{regs.ax, regs.bx, regs.cx, regs.dx};
}

u16 DosAllocate(u16 paragraphs, u16* segment) {
    Dos(0x4A00, 0, 0x1000);  // keep only the 64 KB segment (ES is RUK's)
    *segment = Dos(0x4800, 0, paragraphs);
    return DosError();
}

// The diskette BIOS: cylinder 0, head 0 of the drive in DL, the buffer at
// segment:0, both as the last call named them.
static u8 floppyDrive;
static u16 floppyBuffer;

static u8 Diskette(u16 ax, u16 cx) {
    InitRegs();
    regs.ax = ax;
    regs.cx = cx;
    regs.dx = floppyDrive;
    regs.es = floppyBuffer;
    intcall(0x13);
    return (regs.flags & CarryFlag) ? High(regs.ax) : 0;
}

u8 DisketteVerify(u8 drive, u16 segment) {
    floppyDrive = drive;
    floppyBuffer = segment;
    Diskette(0x0000, 0);
    return Diskette(0x0401, 0x0001);
}
u8 DisketteWriteTest(u8 drive, u16 segment) {
    floppyDrive = drive;
    floppyBuffer = segment;
    return Diskette(0x0301, 0x0000);
}

u8 DosFindFirstFcb(const void* fcb, void* area) {
    Dos(0x1A00, Near(area));
    return Low(Dos(0x1100, Near(fcb)));
}

u16 DosMediaId(u8 drive, void* record) {
    Raise(0x21, 0x440D, drive, 0x0866, Near(record));
    return DosError();
}

u16 DosRemote(u8 drive, u16* attributes) {
    Dos(0x4409, 0, drive);
    *attributes = regs.dx;
    return DosError();
}

u8* DosParseFcb(u8* text, u8* fcb) {
    DosSiDi(0x2901, Near(text), Near(fcb));
    return (u8*)(u32)regs.si;
}

u16 DosExec(const char* path, const void* block) { return dos_exec(path, block); }

u16 DosChildReturn() { return Dos(0x4D00); }

u16 DosReadFar(u16 handle, u16 segment, u16 offset, u16 count, u16* read) {
    InitRegs();
    regs.ax = 0x3F00;
    regs.bx = handle;
    regs.cx = count;
    regs.dx = offset;
    regs.ds = segment;
    *read = Dos21();
    return DosError();
}

u16 DosRead(u16 handle, void* data, u16 count, u16* read) {
    return DosReadFar(handle, OwnSegment(), Near(data), count, read);
}

bool DosInputReady() { return Low(Dos(0x4406)) != 0; }  // BX = 0: standard input
