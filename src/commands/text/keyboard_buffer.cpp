// U types ahead for the next program through the BIOS keyboard buffer; UE
// reads, tests or sets the Scroll, Num and Caps Lock states.
#include "core/command_line.h"
#include "core/commands.h"
#include "core/output.h"
#include "core/result.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

static const u8 lockBits = 0x70;  // Scroll Lock, Num Lock and Caps Lock in the shift flags

// The keys stored so far.
static u8 stored;

// Stores one key, or sounds the signal when the buffer is full.
static bool Store(u16 key) {
    if (!KeyboardStore(key)) {
        SoundSignal();
        return false;
    }
    stored++;
    return true;
}

// A key number: 1 to 255 a character; from 256 on, the number less 255 is
// the character times 256 plus the scan code.  0 stores nothing.
static void StoreNumber(u16 n) {
    if (n == 0) return;
    if (n >= 256) {
        n = (u16)(n - 255);
        n = Word(Low(n), High(n));
    }
    Store(n);
}

static u16 LockKeys() {
    u8 flags = PeekByte(BiosData::Segment, BiosData::ShiftFlags);
    u8 locks = flags & lockBits;
    u16 value = locks;
    if (line.secondLen != 0) {
        u16 mask = SecondArgumentNumber();
        if (mask != 0) value = locks & mask;
    } else {
        PokeByte(BiosData::Segment, BiosData::ShiftFlags, (u8)((flags & ~lockBits) | (line.sw.wait & lockBits)));
    }
    return SetResultNumber(value);
}

u16 KeyboardBuffer() {
    if (line.eModifier) return LockKeys();
    stored = 0;
    for (u16 i = 0; i < line.quotedLen; i++)
        if (!Store(PREFIX[line.quotedPos + i])) return stored;
    StoreNumber(SecondArgumentNumber());
    StoreNumber(line.sw.wait);
    return stored;
}
