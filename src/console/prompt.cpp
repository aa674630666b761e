#include "console/prompt.h"

#include "core/command_line.h"
#include "platform/platform.h"

static const u8 longestScreenPrompt = 79;

void ShowPrompt() {
    if (line.quotedPos == 0) return;
    const u8* text = PREFIX + line.quotedPos;
    u8 attribute = line.sw.attribute;
    if (attribute == 0) {
        DosWrite(1, text, line.quotedLen);
        return;
    }
    if (attribute == 0xFF) {
        u8 under = High(VideoReadCell());
        attribute = (u8)((under << 4 | under >> 4) & 0x77);
    }
    // Row high, column low: a BIOS column (below 132 in any text mode)
    // plus at most 79 characters never carries into the row.
    u16 cursor = VideoGetCursor();
    const u8* end = text + (line.quotedLen < longestScreenPrompt ? line.quotedLen : longestScreenPrompt);
    for (; text != end; text++) {
        VideoWriteCell(*text, attribute, 1);
        cursor++;
        VideoSetCursor(High(cursor), Low(cursor));
    }
}

void NewLine() {
    if (Given(SwitchN)) return;
    DosDisplayString("\n\r$");
}

void ScreenNewLine() {
    if (Given(SwitchN)) return;
    VideoTeletype('\n');
    VideoTeletype('\r');
}

void ScreenEcho(u8 c) {
    if (!Given(SwitchO)) return;
    u8 step = 1;
    if (c == '\b') step = (u8)-1;
    else VideoWriteChar(c, 1);
    u16 cursor = VideoGetCursor();
    VideoSetCursor(High(cursor), (u8)(Low(cursor) + step));
}
