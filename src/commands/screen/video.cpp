// V and VE: the video mode and the border colour; VC: the cursor shape or,
// under /X, its position.  Each hands back the old value.
#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"
#include "platform/platform.h"

// The cursor: its shape (or under /X its position) as the result, and the
// exit code from the shape, start line in the high nibble, end line low.
static const LocalSwitch position = SwitchX;

static u16 Cursor() {
    u16 shape = VideoCursorShape();
    u16 old = Given(position) ? VideoGetCursor() : shape;
    u16 n = SecondArgumentNumber();
    if (n != 0) {
        if (Given(position)) VideoSetCursor(High(n), Low(n));
        else VideoSetCursorShape(n);
    }
    SetResultNumber(old);
    return (u8)(High(shape) << 4 | Low(shape));
}

// The new mode or colour is written in decimal with one or two digits; a
// third character plays no part.  Anything else is refused rather than
// sent to the BIOS as a meaningless mode.
static u8 Digit(u16 pos) {
    u8 d = (u8)(PREFIX[pos] - '0');
    if (d > 9) FailInvalidCommand();
    return d;
}

u16 VideoCommand() {
    if (line.letters[1] == 'C') return Cursor();
    u8 old = line.eModifier ? VideoGetBorder() : VideoGetMode();  // VE: the border
    if (line.secondLen != 0) {
        u8 value = Digit(line.secondPos);
        if (line.secondLen > 1) value = (u8)(value * 10 + Digit(line.secondPos + 1));
        if (line.eModifier) VideoSetBorder(value);
        else VideoSetMode(value);
    }
    return SetResultNumber(old);
}
