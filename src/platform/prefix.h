// The program prefix: the 256 bytes that DOS builds in front of a program,
// at offset 0 of its first segment.  The offsets of its fields.
#ifndef RUK_PLATFORM_PREFIX_H
#define RUK_PLATFORM_PREFIX_H

#include "platform/types.h"

namespace Prefix {

const u16 Exit = 0x00;                  // INT 20h: every prefix begins with it
const u16 MemoryEnd = 0x02;             // the paragraph behind the program's memory
const u16 TerminateAddress = 0x0A;      // interrupt 22h as the program started,
const u16 TerminateSegment = 0x0C;      //   where DOS goes when it ends
const u16 BreakAddress = 0x0E;          // interrupt 23h, the Ctrl-Break exit
const u16 BreakSegment = 0x10;
const u16 CriticalErrorAddress = 0x12;  // interrupt 24h
const u16 CriticalErrorSegment = 0x14;
const u16 Parent = 0x16;                // the prefix of the program that started it
const u16 Handles = 0x18;               // 20 handles, each a file number or FFh
const u16 Environment = 0x2C;           // the environment block's segment
const u16 HandleCount = 0x32;           // the handle table: its size,
const u16 HandleTable = 0x34;           //   and where it lies (offset, segment)
const u16 DosCall = 0x50;               // INT 21h, RETF
const u16 Fcb1 = 0x5C;                  // the first file control block: a drive,
const u16 Fcb1Name = 0x5D;              //   then the name DOS read from the tail's first word
const u16 Fcb2 = 0x6C;                  // the second, from the second word
const u16 TailLength = 0x80;            // the command tail: its length without the CR,
const u16 Tail = 0x81;                  //   then its text, ended by CR
const u16 Size = 0x100;

const u16 ExitInstruction = 0x20CD;  // INT 20h, as the word at Exit reads

}  // namespace Prefix

#endif
