// The only door to the machine.  Everything RUK asks of DOS, the BIOS and
// the hardware goes through these calls.  platform/dos implements them with
// real interrupts and ports; platform/sim implements them on a simulated PC.
//
// Conventions: segments and offsets are real-mode paragraphs and offsets;
// near pointers point into RUK's own memory (on DOS: its one segment, which
// also holds its program prefix).  Calls that can fail return 0 for success
// or the DOS error code, as DOS reports it with the carry flag.  Drives are
// numbered from 0 = A unless a call says "1 = A" (where 0 then means the
// current drive).  Names are NUL-terminated.
#ifndef RUK_PLATFORM_PLATFORM_H
#define RUK_PLATFORM_PLATFORM_H

#include "platform/types.h"

// --- the program: DOS interrupt 21h functions 30h, 3306h, 4Bh-4Dh;
//     interrupt 20h ---------------------------------------------------------

u8* OwnPrefix();   // RUK's program prefix (256 bytes), writable in place
u16 OwnSegment();  // its paragraph
// RUK's own memory behind its image and its zeroed data: at least 8 KB
// that nothing else uses, and that a program X runs may have.
char* ScratchArea();
// Copies and fills within RUK's own memory.
void CopyBytes(void* to, const void* from, u16 count);
void FillBytes(void* to, u8 value, u16 count);
NO_RETURN void Terminate(u8 exitCode);  // DOS function 4Ch
NO_RETURN void TerminateOldDos();       // interrupt 20h, for DOS 1
// 4B00h with the EXEC parameter block.  On DOS it first moves the stack
// behind RUK's zeroed data and shrinks RUK's block to end 2 KB behind them:
// a caller keeps no pointer to its own locals across the call.
u16 DosExec(const char* path, const void* block);
u16 DosChildReturn();  // 4Dh: termination type high, return code low
u16 DosVersion();      // 30h: major in the low byte
u16 DosTrueVersion();  // 3306h: major in the low byte; 0 where DOS lacks it

// --- far memory: any segment, by segment and offset ------------------------

u8 PeekByte(u16 segment, u16 offset);
u16 PeekWord(u16 segment, u16 offset);
void PokeByte(u16 segment, u16 offset, u8 value);
void FarRead(void* to, u16 segment, u16 offset, u16 count);
void FarWrite(u16 segment, u16 offset, const void* from, u16 count);
// Copies count bytes from offset `from` to the lower offset `to` in one
// segment, lowest byte first.
void FarMoveDown(u16 segment, u16 to, u16 from, u16 count);
// The offset of the first byte equal to value among count bytes from
// offset, or offset + count when there is none.
u16 FarFind(u16 segment, u16 offset, u16 count, u8 value);
// Whether count bytes from segment:offset equal those at near.
bool FarEqual(u16 segment, u16 offset, const void* near, u16 count);

// --- DOS memory: interrupt 21h functions 48h, 4Ah, 52h ---------------------

// 48h.  On DOS the first call shrinks RUK's own block to its 64 KB segment
// (4Ah), which a .COM program otherwise holds with all free memory.
u16 DosAllocate(u16 paragraphs, u16* segment);
// 52h: the segment of the first memory control block, the word in front of
// DOS's list of lists.
u16 DosFirstMemoryBlock();

// --- DOS files: interrupt 21h functions 3Dh-42h, 4300h, 5700h, 60h ---------

u16 DosOpen(const char* name, u8 mode, u16* handle);            // 3Dh
u16 DosRead(u16 handle, void* data, u16 count, u16* read);      // 3Fh into RUK's own memory
// 3Fh into segment:offset; the count read lands in *read.
u16 DosReadFar(u16 handle, u16 segment, u16 offset, u16 count, u16* read);
u16 DosWrite(u16 handle, const void* data, u16 count);          // 40h
u16 DosSeek(u16 handle, u8 method, u32 offset, u32* position);  // 42h
u16 DosGetAttributes(const char* name, u16* attributes);        // 4300h
u32 DosFileDateTime(u16 handle);  // 5700h: packed date high, time low
u16 DosTruename(const char* name, u8* path);  // 60h: at most 128 bytes

// --- DOS drives and directories: interrupt 21h functions 19h, 3305h, 36h,
//     47h, 4409h, 440Dh -----------------------------------------------------

u8 DosCurrentDrive();  // 19h
u8 DosBootDrive();     // 3305h: 1 = A; before DOS 4, whatever DL was (0)
struct DiskFigures {
    u16 sectorsPerCluster;  // FFFFh: the drive is invalid
    u16 freeClusters, bytesPerSector, totalClusters;
};
void DosDiskFree(u8 drive, DiskFigures* figures);  // 36h, 1 = A
u16 DosCurrentDirectory(u8 drive, u8* text);       // 47h, 1 = A: at most 64 bytes
u16 DosRemote(u8 drive, u16* attributes);          // 4409h, 1 = A: bit 12 remote
u16 DosMediaId(u8 drive, void* record);            // 440Dh, 0866h, 1 = A

// --- DOS file control blocks: interrupt 21h functions 1Ah, 11h, 29h --------

// 1Ah with area as the transfer address, then 11h: 00h found, FFh none.
u8 DosFindFirstFcb(const void* fcb, void* area);
// 2901h: the name at text into the FCB, separators in front skipped;
// returns where the parse stopped.  Both lie in RUK's own segment.
u8* DosParseFcb(u8* text, u8* fcb);

// --- DOS console: interrupt 21h functions 02h-0Ch, 4400h, 4406h ------------

void DosDisplayChar(u8 c);                // 02h
// 06h (or 0C06h, flush first) with DL = FFh, without waiting: 100h plus
// the character when one came, else 0.
u16 DosDirectInput(bool flushFirst);
void DosDisplayString(const char* text);  // 09h: text ends with '$'
void DosBufferedInput(u8* buffer);        // 0Ah: limit, count, characters
void DosCheckInput();                     // 0Bh: DOS acts on a pending break
void DosFlushKeyboard();                  // 0C00h
u16 DosDeviceInfo(u16 handle);  // 4400h: the device information word, 0 on failure
// Its bits for a character device, and for the console's input device.
static const u16 DeviceIsCharacter = 0x80, DeviceIsConsoleInput = 0x01;
bool DosInputReady();           // 4406h on standard input: a character is ready

// --- interrupt vectors and Ctrl-Break: DOS interrupt 21h functions 25h,
//     35h, 3300h-3301h; a handler for BIOS interrupt 1Bh --------------------

u32 DosGetVector(u8 vector);                // 35h: segment high, offset low
void DosSetVector(u8 vector, u32 address);  // 25h
u8 DosGetBreakFlag();                       // 3300h: 0 off, 1 on
void DosSetBreakFlag(u8 flag);              // 3301h
// The Ctrl-Break handler (for interrupt 1Bh) sets a flag and returns; it
// runs without any of RUK's data, so the flag is the platform's.
u32 BreakHandler();
bool BreakSeen();
// A Ctrl-C exit (for interrupt 23h) that returns at once: DOS then goes on
// with the call during which it saw the break.
u32 CtrlCHandler();

// --- the clock: DOS interrupt 21h functions 2Ah, 2Ch and 3800h (the
//     country's formats); the BIOS tick count in the BIOS data area, through
//     far memory; the CMOS memory beside the real-time clock ----------------

// 2Ah: the year high, month and day in the low word; *dayOfWeek 0 = Sunday.
u32 DosGetDate(u8* dayOfWeek);
u32 DosGetTime();  // 2Ch: hour, minute, second, hundredths from the top byte
// 3800h: the current country's information into a 34-byte buffer, which a
// DOS that knows no country leaves as it was; returns the country code (BX),
// 0 where DOS reports none.
u16 DosCountryInfo(u8* buffer);
u32 BiosTicks();  // the tick count at 0040:006Ch
// CMOS locations 18h (high byte) and 17h (low byte), read through ports 70h
// and 71h with interrupts disabled: the setup's extended memory in kilobytes.
u16 CmosExtendedMemory();

// --- BIOS video: interrupt 10h, display page 0 -----------------------------

void VideoSetMode(u8 mode);           // 00h: bit 7 keeps the screen memory
void VideoSetCursorShape(u16 shape);  // 01h: start line high, end line low
void VideoSetCursor(u8 row, u8 column);  // 02h
u16 VideoGetCursor();                 // 03h: row high, column low
u16 VideoCursorShape();               // 03h: the shape (CX) of page 0
// 06h with AL = 0: blanks the window in that attribute; corners as row
// high, column low.
void VideoClearWindow(u8 attribute, u16 topLeft, u16 bottomRight);
u16 VideoReadCell();                             // 08h: attribute high
void VideoWriteCell(u8 c, u8 attribute, u16 n);  // 09h
void VideoWriteChar(u8 c, u16 n);                // 0Ah
void VideoTeletype(u8 c);                        // 0Eh
u8 VideoGetMode();                    // 0Fh
void VideoSetBorder(u8 colour);       // 1001h: the overscan register
u8 VideoGetBorder();                  // 1008h
// 1111h (8x14) or 1112h (8x8): a ROM character set into block 0; the BIOS
// then works out the rows again (0040:0084h).
void VideoLoadRomFont(u8 subfunction);

// --- BIOS keyboard: interrupt 16h; base 00h standard, 10h enhanced ---------

u16 KeyboardRead(u8 base);             // 00h/10h: waits for a key
bool KeyboardPeek(u8 base, u16* key);  // 01h/11h: true when a key waits
bool KeyboardStore(u16 key);           // 05h: false when the buffer is full

// --- disks below the file system: DOS interrupt 25h; BIOS interrupt 13h ----

// Interrupt 25h: logical sector 0 of the drive into segment:0.  0 when
// read, else 10000h plus the error word (driver error code in its low byte).
u32 DiskAbsoluteRead(u8 drive, u16 segment);
// Diskette BIOS, interrupt 13h, drive 0 = A: cylinder 0, head 0; the status
// byte, 0 when the carry flag came back clear.
u8 DisketteVerify(u8 drive, u16 segment);     // 00h reset, then 04h sector 1
u8 DisketteWriteTest(u8 drive, u16 segment);  // 03h, sector 0, which no diskette has

// --- the rest of the BIOS: interrupts 11h, 12h, 17h; the restart -----------

u16 EquipmentList();   // 11h: the equipment word
u16 BiosMemorySize();  // 12h: conventional memory in kilobytes
u8 PrinterStatus(u8 function);  // 17h function 01h (initialise) or 02h, printer 0
// The BIOS reset flag at 0040:0072h written with 0 and then with resetFlag
// (1234h: warm, 0: cold), DOS 0Dh (disk buffers written out), and the jump
// to F000:FFF0h.
NO_RETURN void RestartMachine(u16 resetFlag);

// --- programs around RUK: the multiplex interrupt 2Fh, DOS interrupt 21h
//     function 2B01h, the idle interrupt 28h --------------------------------

// Versions with the major number in the low byte, 0 where nothing answers:
// DOS 2B01h with 'DESQ' in CX and DX (AL FFh: no DESQview); multiplex D44Dh
// with BX preset 0 (AX 44DDh: 4DOS is there).
u16 DesqviewVersion();
u16 FourDosVersion();
u8 WindowsModeCheck(u16 function);  // multiplex 4680h or 1600h: AL
// Windows' start-up (multiplex 1605h) or exit (1606h) broadcast for
// standard mode (flags 1 in DX), as Windows 3.00 (0300h in DI) sends it,
// with CX and the pointers ES:BX and DS:SI zero: returns CX, the objection.
u16 WindowsBroadcast(u16 function);
void ReleaseTimeSlice();  // interrupt 28h, then multiplex 1680h

// --- ports: the speaker, through the timer's channel 2 (ports 42h, 43h) and
//     port 61h --------------------------------------------------------------

// The PC speaker sounding at the timer's 1193182 Hz divided by divisor,
// until SpeakerOff.
void SpeakerOn(u16 divisor);
void SpeakerOff();

// --- CPU: probes that tell processors apart --------------------------------

u8 ShiftProbe();   // the byte 1 shifted left by a count of 32
u16 FlagsProbe();  // the flags word read back after loading it with bit 14 set

#ifdef RUK_DOS
#include "platform/dos/calls.h"
#endif

#endif
