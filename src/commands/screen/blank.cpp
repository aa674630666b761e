// B and BE clear the screen in a new attribute and hand back the old one;
// BR reads and sets the DOS Ctrl-Break flag.
#include "commands/screen/screen.h"

#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

u8 extraRows;

// BX: the number of rows instead of the old attribute.
static const LocalSwitch rowCount = SwitchX;

u16 BlankScreen() {
    // /W asks for rows: the 8x14 set up to 25 (read as signed), 8x8 beyond.
    s16 rows = (s16)line.sw.wait;
    if (rows != 0) {
        u8 font = 0x11;  // 8x14
        if (rows > 25) font = 0x12;  // 8x8
        VideoLoadRomFont(font);
    }
    // No row count (a value of 24 or less) means 25 rows.
    u8 lastRow = PeekByte(BiosData::Segment, BiosData::Rows);
    extraRows = 0;
    if (lastRow > 24) extraRows = (u8)(lastRow - 24);

    u8 old = High(VideoReadCell());
    u8 attribute = line.sw.attribute;
    if (attribute == 0xFF) {
        attribute = (u8)((old << 4 | old >> 4) & 0x77);
    } else if (attribute == 0) {
        attribute = old;
        if (line.secondLen != 0) {
            // BE reads the argument as hexadecimal digits, with or without
            // its "$": the "$" goes in front of it in the tail.
            if (line.eModifier && PREFIX[line.secondPos] != '$') PREFIX[--line.secondPos] = '$';
            attribute = Low(SecondArgumentNumber());
        }
    }
    line.sw.attribute = attribute;

    VideoSetCursor(0, 0);
    VideoClearWindow(line.sw.attribute, 0, ScreenCorner());

    u16 value = old;
    if (Given(rowCount)) value = (u16)(25 + extraRows);
    if (!line.eModifier) return SetResultNumber(value);
    AppendHex(value);
    return value;
}

static u16 BreakFlag() {
    u8 old = DosGetBreakFlag();
    if (line.secondLen != 0) DosSetBreakFlag(Low(SecondArgumentNumber()));
    return SetResultNumber(old);
}

u16 BlankOrBreak() { return line.letters[1] == 'R' ? BreakFlag() : BlankScreen(); }
