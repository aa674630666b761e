// 7: a math coprocessor?  7E: the processor class.  A: an ANSI console
// driver?  AE: the ROM's model byte and BIOS date.
#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"
#include "platform/platform.h"

// 0: an 8086 or 8088, which shifts by the full count; 1: an 80186 or
// 80188, which reduces the count but keeps bits 12 to 15 of the flags set
// as an 8086 does; 2: an 80286, which cannot set bit 14 of the flags in
// real mode; 3: an 80386 or later.
static u8 ProcessorClass() {
    if (ShiftProbe() == 0) return 0;
    u16 flags = FlagsProbe();
    if ((flags & 0xF000) == 0xF000) return 1;
    return (flags & 0x4000) ? 3 : 2;
}

u16 Coprocessor() {
    u8 answer = line.eModifier ? ProcessorClass() : (u8)((EquipmentList() >> 1) & 1);
    return SetResultNumber(answer);
}

// "FC 01/10/84": the model byte in hexadecimal in three places, then the
// eight bytes of the BIOS date as the ROM holds them.  One read brings the
// date (F000:FFF5h) and, two bytes behind it, the model byte (FFFEh).
static u16 Model() {
    result.text[0] = result.text[1] = result.text[2] = ' ';
    FarRead(result.text + 3, 0xF000, 0xFFF5, 10);
    u8 model = result.text[12];
    AppendHex(model);
    result.length = 11;
    return model;
}

// A driver answers the position request with a report that arrives as
// keys; without one DOS shows the four characters, which blanks cover.
// Keys typed ahead are dropped first, so that none passes for an answer.
u16 AnsiModel() {
    if (line.eModifier) return Model();
    DosFlushKeyboard();
    DosDisplayString("\x1b[6n$");
    const char* erase = "\b\b\b\b    $";
    u16 answered = 0;
    if (DosDirectInput(false) != 0) {
        DosDirectInput(true);  // the rest of the report
        erase = "\b\b\b$";
        answered = 1;
    }
    DosDisplayString(erase);
    return SetResultNumber(answered);
}
