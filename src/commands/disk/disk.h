// The drive and file routines that the disk commands share, and that the
// moving-text command uses too.
#ifndef RUK_COMMANDS_DISK_DISK_H
#define RUK_COMMANDS_DISK_DISK_H

#include "platform/types.h"

// What OpenAndMeasure found: opened (a non-zero handle, the size, the file
// position at its start, the file open until the process ends), a
// directory (handle 0, size 0), or failed (the DOS error code).
struct Measured {
    u16 error;  // 0 when opened or a directory
    u16 handle;
    u32 size;
};

// Opens the name at pos (len characters) in the command tail read-only and
// measures it.  The name becomes NUL-terminated in place; a trailing '\'
// after anything but ':' or a blank is dropped first.  An absent name
// (pos 0) ends the run through FailInvalidCommand.
Measured OpenAndMeasure(u16 pos, u16 len);

// The work buffer: a DOS memory block of the given size in paragraphs,
// kept to the end of the run.  Returns its segment; when DOS has no such
// block, sounds the signal and ends the run with exit code 0.
extern u16 workBuffer;
u16 AllocateWorkBuffer(u16 paragraphs);

// The drive that the second argument names (0 = A), or the current one.
u8 DriveFromArgument();

// Tests diskette drive 0 or 1: 0 when ready, else 100h plus the failure
// code (a BIOS status or a DOS driver error code).
u16 ProbeFloppy(u8 drive);
// Probes drive A or B: true when it fails, with the failure code in
// hexadecimal as the result string.  Other drives pass.
bool FloppyFails(u8 drive);

// The backslashes in a NUL-terminated path, and its length.
struct Levels {
    u8 backslashes;
    u8 length;
};
Levels CountLevels(const u8* text);

#endif
