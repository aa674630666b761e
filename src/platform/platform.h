// The only door to the machine.  Everything RUK asks of DOS, the BIOS and
// the hardware goes through these calls.  platform/dos implements them with
// real interrupts and ports; platform/sim implements them on a simulated PC.
//
// Conventions: segments and offsets are real-mode paragraphs and offsets;
// near pointers point into RUK's own memory (on DOS: its one segment, which
// also holds its program prefix).  Calls that can fail return 0 for success
// or the DOS error code, as DOS reports it with the carry flag.
#ifndef RUK_PLATFORM_PLATFORM_H
#define RUK_PLATFORM_PLATFORM_H

#include "platform/types.h"

// --- the program -----------------------------------------------------------

u8* OwnPrefix();   // RUK's program prefix (256 bytes), writable in place
u16 OwnSegment();  // its paragraph
[[noreturn]] void Terminate(u8 exitCode);  // DOS function 4Ch
[[noreturn]] void TerminateOldDos();       // interrupt 20h, for DOS 1

// --- far memory ------------------------------------------------------------

u8 PeekByte(u16 segment, u16 offset);
u16 PeekWord(u16 segment, u16 offset);
void PokeByte(u16 segment, u16 offset, u8 value);
void FarRead(void* to, u16 segment, u16 offset, u16 count);
void FarWrite(u16 segment, u16 offset, const void* from, u16 count);
// Copies count bytes from offset `from` to the lower offset `to` in one
// segment, lowest byte first.
void FarMoveDown(u16 segment, u16 to, u16 from, u16 count);

// --- DOS (interrupt 21h) ---------------------------------------------------

u16 DosVersion();                        // 30h: major in the low byte
u16 DosTrueVersion();  // 3306h: major in the low byte; 0 where DOS lacks it
void DosDisplayChar(u8 c);               // 02h
void DosDisplayString(const char* text); // 09h: text ends with '$'
void DosBufferedInput(u8* buffer);       // 0Ah: limit, count, characters
void DosCheckInput();                    // 0Bh: DOS acts on a pending break
void DosFlushKeyboard();                 // 0C00h
u32 DosGetVector(u8 vector);             // 35h: segment high, offset low
void DosSetVector(u8 vector, u32 address);  // 25h
u32 DosGetTime();  // 2Ch: hour, minute, second, hundredths from the top byte
u16 DosOpen(const char* name, u8 mode, u16* handle);          // 3Dh
u16 DosSeek(u16 handle, u8 method, u32 offset, u32* position); // 42h
u16 DosWrite(u16 handle, const void* data, u16 count);        // 40h

// --- DOS date, time and country --------------------------------------------
//     (the date and time commands)


// --- DOS files, directories, drives and disks; programs ---------------------
//     (the disk, file and program commands)


// --- BIOS video (interrupt 10h), display page 0 ----------------------------

void VideoSetCursor(u8 row, u8 column);          // 02h
u16 VideoGetCursor();                            // 03h: row high, column low
u16 VideoReadCell();                             // 08h: attribute high
void VideoWriteCell(u8 c, u8 attribute, u16 n);  // 09h
void VideoWriteChar(u8 c, u16 n);                // 0Ah
void VideoTeletype(u8 c);                        // 0Eh

// --- video settings, character sets, the Ctrl-Break flag --------------------
//     (the screen commands and the help screens)

void VideoSetMode(u8 mode);           // 00h: bit 7 keeps the screen memory
void VideoSetCursorShape(u16 shape);  // 01h: start line high, end line low
u16 VideoCursorShape();               // 03h: the shape (CX) of page 0
// 06h with AL = 0: blanks the window in that attribute; corners as row
// high, column low.
void VideoClearWindow(u8 attribute, u16 topLeft, u16 bottomRight);
u8 VideoGetMode();                    // 0Fh
void VideoSetBorder(u8 colour);       // 1001h: the overscan register
u8 VideoGetBorder();                  // 1008h
// 1111h (8x14) or 1112h (8x8): a ROM character set into block 0; the BIOS
// then works out the rows again (0040:0084h).
void VideoLoadRomFont(u8 subfunction);
u8 DosGetBreakFlag();                 // 3300h: 0 off, 1 on
void DosSetBreakFlag(u8 flag);        // 3301h


// --- system queries: memory, printer, versions, processor, restart ----------
//     (the system commands)


// --- BIOS keyboard (interrupt 16h); base 00h standard, 10h enhanced --------

u16 KeyboardRead(u8 base);             // 00h/10h: waits for a key
bool KeyboardPeek(u8 base, u16* key);  // 01h/11h: true when a key waits
bool KeyboardStore(u16 key);           // 05h: false when the buffer is full

// --- idle time and the Ctrl-Break hook --------------------------------------

void ReleaseTimeSlice();  // interrupt 28h, then multiplex 1680h
// The Ctrl-Break handler (for interrupt 1Bh) sets a flag and returns; it
// runs without any of RUK's data, so the flag is the platform's.
u32 BreakHandler();
bool BreakSeen();

// --- timer and ports -------------------------------------------------------

u32 BiosTicks();  // the tick count at 0040:006Ch
u8 PortIn(u16 port);
void PortOut(u16 port, u8 value);

#endif
