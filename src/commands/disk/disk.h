// The drive and file routines that the disk commands share, and that the
// moving-text command uses too.
#ifndef RUK_COMMANDS_DISK_DISK_H
#define RUK_COMMANDS_DISK_DISK_H

#include "platform/types.h"

// Opens the name at pos (len characters) in the command tail read-only and
// measures it.  The name becomes NUL-terminated in place; a trailing '\'
// after anything but ':' or a blank is dropped first.  An absent name
// (pos 0) ends the run through FailInvalidCommand.  Returns 0 or the DOS
// error code; on 0, measured holds the handle (the file open until the
// process ends, positioned at its start) and the size, or handle 0 and
// size 0 for a directory.
struct Measured {
    u16 handle;
    u32 size;
};
extern Measured measured;
u16 OpenAndMeasure(u16 pos, u16 len);

// The work buffer: a DOS memory block of the given size in paragraphs,
// kept to the end of the run.  Returns its segment; when DOS has no such
// block, sounds the signal and ends the run with exit code 0.
extern u16 workBuffer;
u16 AllocateWorkBuffer(u16 paragraphs);

// The drive that the second argument names (0 = A), or the current one;
// drive A or B is probed first, and when that fails, the result is FFh, with
// the failure code in hexadecimal as the result string.
u8 ProbedDrive();
// The drive that the second argument names by its first letter (0 = A), or
// the current one when there is none or it is no letter.
u8 DriveFromArgument();

// The backslashes in a NUL-terminated path (high byte), and its length.
u16 CountLevels(const u8* text);

#endif
