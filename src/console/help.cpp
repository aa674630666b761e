// The help screens: three pages that are also the command reference, and
// between them a pager that is the key reader of the C command.
#include "commands/screen/screen.h"
#include "console/help_packed.h"
#include "console/keys.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/startup.h"
#include "platform/platform.h"
#include "platform/prefix.h"

namespace {

// The text, unpacked into scratch memory when the help is shown.
char* text;

// The reader of the packed text (tools/helppack describes the format): the
// bits come from 16-bit words, low byte first, each from its highest bit
// down.
const u8* packed;
u16 bits;
u8 bitsLeft;

u16 Bit() {
    if (bitsLeft == 0) {
        bits = Word(packed[1], packed[0]);
        packed += 2;
        bitsLeft = 16;
    }
    bitsLeft--;
    return (u16)(bits >> bitsLeft & 1);
}

// Seven more bits, below those of v.
u16 Low7(u16 v) {
    for (u8 n = 0; n < 7; n++) v = (u16)(v << 1 | Bit());
    return v;
}

// A gamma code: the bits after the leading 1, each behind a 0 bit, up to a
// 1 bit.
u16 Gamma() {
    u16 v = 1;
    while (!Bit()) v = (u16)(v << 1 | Bit());
    return v;
}

// Each piece is a character, or a copy of earlier text: its length, then
// how far back it begins.
inline void Unpack() {
    text = ScratchArea();
    packed = helpPacked;
    bitsLeft = 0;
    char* out = text;
    while (out != text + HelpLength) {
        if (!Bit()) {
            *out++ = (char)Low7(0);
            continue;
        }
        u16 n = (u16)(Gamma() + 1);
        u16 back = (u16)(Low7((u16)(Gamma() - 1)) + 1);
        for (const char* from = out - back; n != 0; n--) *out++ = *from++;
    }
}

const u8 Enter = '}', Esc = '~', PgUp = 0xAD;

// The keys the pager takes: the space bar (as FFh), Enter, Esc and PgUp.
const u8 pagerKeys[] = {0xFF, Enter, Esc, PgUp};

// One prompt of the pager: the key reader of C, given the prompt and the
// keys where a command's arguments stand, in the tail of the program
// prefix, and its switches: the keys typed ahead are lost (/B), the
// prompt is written through the BIOS in bright white on blue (/A31), the
// wait ends after 15 seconds (/W15) with a countdown (/K), Ctrl-Break is
// kept out and Ctrl-C is a key the list refuses (/C), PgUp counts (/X) and
// no line end follows the key (/N).  The run's own switches stay in force
// (/E, /I, /O), and those set here stay set for the rest of the help.
// Returns the code of the accepted key, or 0 at time-out.  The prompt row
// and everything below it are blanked afterwards in the attribute of the
// help.  The cursor is put at column 0 by the BIOS as well as by the CR,
// which goes into the file when standard output is redirected.
inline u8 HelpPagerStep(u16 prompt) {
    u16 at = Prefix::Tail;
    line.quotedPos = at;
    for (const char* from = text + prompt; *from != '$'; from++) PREFIX[at++] = (u8)*from;
    line.quotedLen = (u16)(at - Prefix::Tail);
    line.secondPos = at;
    line.secondLen = sizeof pagerKeys;
    CopyBytes(PREFIX + at, pagerKeys, sizeof pagerKeys);
    DosFlushKeyboard();
    u8 attribute = line.sw.attribute;
    line.sw.attribute = 0x1F;
    line.sw.wait = 15;
    Set(SwitchN | SwitchX | SwitchC | SwitchK);
    u8 code = (u8)ReadCharacter();
    line.sw.attribute = attribute;
    DosDisplayChar('\r');
    u8 row = High(VideoGetCursor());
    VideoSetCursor(row, 0);
    VideoClearWindow(attribute, Word(row, 0), ScreenCorner());
    return code;
}

void ClearScreen() {
    line.secondLen = 0;  // the help has no second argument
    BlankScreen();
}

// A page of the help and the pager's prompt behind it: the code of the key.
u8 ShowPage(u16 page, u16 prompt) {
    DosDisplayString(text + page);
    return HelpPagerStep(prompt);
}

}  // namespace

void ShowHelp() {
    Unpack();
    for (;;) {
        ClearScreen();
        DosDisplayString(banner);
        u8 code = ShowPage(0, HelpMorePrompt);
        if (code == Esc) break;
        code = ShowPage(HelpPage2, HelpMorePrompt);
        if (code == Esc) break;
        if (code == PgUp) continue;
        code = ShowPage(HelpPage3, HelpLastPrompt);
        if (code == PgUp) continue;
        if (code == Enter) ClearScreen();
        break;
    }
    Terminate(0);
}
