// K and Q: free space and capacity of a drive; the drive routines and the
// diskette probe that they and L share; the work buffer.
#include "commands/disk/disk.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/output.h"
#include "core/result.h"
#include "platform/platform.h"

u16 workBuffer;

u16 AllocateWorkBuffer(u16 paragraphs) {
    if (DosAllocate(paragraphs, &workBuffer) != 0) {
        SoundSignal();
        Terminate(0);
    }
    return workBuffer;
}

// /X: a diskette must be writable too.
static const LocalSwitch writable = SwitchX;

// Tests diskette drive 0 or 1: 0 when ready, else 100h plus the failure
// code (a BIOS status or a DOS driver error code).
static u16 ProbeFloppy(u8 drive) {
    u16 buffer = AllocateWorkBuffer(64);
    u8 status = 0;
    if (line.sw.attribute != 0 || Low(DosTrueVersion()) >= 20) {
        u32 error = DiskAbsoluteRead(drive, buffer);
        if (error != 0) return (u16)(0x100 | Low((u16)error));
    } else {
        // Three attempts, as a diskette that was just changed or whose motor
        // is starting may fail the first ones; a controller failure is final.
        for (u16 attempt = 0; attempt < 3; attempt++) {
            status = DisketteVerify(drive, buffer);
            if (status == 0 || status == 0x20) break;
        }
    }
    if (status == 0 && Given(writable)) {
        u8 write = DisketteWriteTest(drive, buffer);
        if (write >= 1 && write <= 3) status = write;
    }
    if (status == 0) return 0;
    return 0x100 | status;
}

u8 DriveFromArgument() {
    u8 drive = (u8)((PREFIX[line.secondPos] & 0x5F) - 'A');
    return line.secondPos == 0 || drive >= 26 ? DosCurrentDrive() : drive;
}

u8 ProbedDrive() {
    u8 drive = DriveFromArgument();
    if (drive < 2) {
        u16 verdict = ProbeFloppy(drive);
        if (verdict != 0) {
            AppendHex(Low(verdict));
            return 0xFF;
        }
    }
    return drive;
}

u16 DiskSpace() {
    u8 drive = ProbedDrive();
    if (drive == 0xFF) return 0;
    DiskFigures f;
    DosDiskFree((u8)(drive + 1), &f);
    if (f.sectorsPerCluster == 0xFFFF) return 0;
    u16 clusters = f.freeClusters;
    if (line.letters[0] == 'Q') clusters = f.totalClusters;  // the capacity
    u32 sectors = (u32)f.sectorsPerCluster * clusters;
    // sectors x bytes per sector / 1024 needs 48 bits; in two 32-bit halves
    // of the sector count, the high half's bytes are exactly 64 kilobytes
    // per sector byte, so only the low half is rounded.
    u32 kilobytes = ((sectors >> 16) * f.bytesPerSector << 6) + ((sectors & 0xFFFF) * f.bytesPerSector >> 10);
    SetResultNumber(kilobytes);
    return ScaleExitCode(kilobytes, 10);
}
