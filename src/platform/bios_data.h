// The BIOS data area at segment 40h: the offsets of the fields that RUK
// reads or writes and that the simulated PC keeps.
#ifndef RUK_PLATFORM_BIOS_DATA_H
#define RUK_PLATFORM_BIOS_DATA_H

#include "platform/types.h"

namespace BiosData {

const u16 Segment = 0x40;

const u16 Equipment = 0x10;   // the equipment word (interrupt 11h)
const u16 MemorySize = 0x13;  // conventional memory in kilobytes (interrupt 12h)
const u16 ShiftFlags = 0x17;  // the shift and lock keys: Scroll Lock 10h, Num Lock
                              //   20h, Caps Lock 40h
// The keyboard buffer: a ring of key words from KeyboardStart to before
// KeyboardEnd (offsets in this segment); the next key to read stands at
// KeyboardHead, the next one typed goes to KeyboardTail.
const u16 KeyboardHead = 0x1A;
const u16 KeyboardTail = 0x1C;
const u16 KeyboardBuffer = 0x1E;  // 16 words, as the BIOS sets them up

const u16 VideoMode = 0x49;
const u16 Columns = 0x4A;
const u16 PageSize = 0x4C;        // bytes of screen memory a page
const u16 PageStart = 0x4E;
const u16 CursorPositions = 0x50; // column, then row, for each of 8 pages
const u16 CursorShape = 0x60;     // start line high, end line low
const u16 ActivePage = 0x62;

const u16 Ticks = 0x6C;      // the timer ticks since midnight, 18.2 a second
const u16 Midnight = 0x70;   // set when the tick count passes midnight
const u16 ResetFlag = 0x72;  // WarmRestart: the next restart skips the memory test

const u16 KeyboardStart = 0x80;
const u16 KeyboardEnd = 0x82;

const u16 Rows = 0x84;             // text rows less one (EGA and later)
const u16 CharacterHeight = 0x85;  // scan lines a character
const u16 VideoControl = 0x87;     // bit 7: the last mode set kept the screen memory

// At 0050:0000h: 01h while the screen is being printed, during which the
// BIOS ignores the Print Screen key.
const u16 PrintScreenStatus = 0x100;

const u16 WarmRestart = 0x1234;

}  // namespace BiosData

#endif
