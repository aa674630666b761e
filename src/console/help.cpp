// The help screens: three pages that are also the command reference, and
// between them a pager that is the key reader of the C command.
#include "commands/screen/screen.h"
#include "console/help_text.h"
#include "console/keys.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/startup.h"
#include "platform/platform.h"
#include "platform/prefix.h"

namespace {

using help::plain;
using help::plainLength;

// Where the piece after the one at `start` begins.
constexpr u16 After(u16 start) {
    while (plain[start] != '$') start++;
    return (u16)(start + 1);
}

constexpr u16 page2 = After(0);
constexpr u16 page3 = After(page2);
constexpr u16 morePrompt = After(page3);
constexpr u16 lastPrompt = After(morePrompt);

NOT_ZEROED char text[plainLength];

#ifdef RUK_DOS
// The reader of the packed text, in 16-bit assembly (platform/dos/unpack.S).
extern "C" void unpack_text(const u8* packed, char* out, u16 length);

void Unpack() { unpack_text(helpPacked, text, plainLength); }
#else
// The same reader on the host: the bits from 16-bit words, low byte first,
// each from its highest bit down (tools/helppack describes the format).
void Unpack() {
    const u8* in = helpPacked;
    u16 word = 0, left = 0;
    auto bit = [&]() -> u16 {
        if (left == 0) {
            word = Word(in[1], in[0]);
            in += 2;
            left = 16;
        }
        return (u16)(word >> --left & 1);
    };
    auto bits = [&](u16 v) {
        for (int n = 0; n < 7; n++) v = (u16)(v << 1 | bit());
        return v;
    };
    auto gamma = [&]() {
        u16 v = 1;
        while (!bit()) v = (u16)(v << 1 | bit());
        return v;
    };
    char* out = text;
    while (out != text + plainLength) {
        if (!bit()) {
            *out++ = (char)bits(0);
            continue;
        }
        u16 n = (u16)(gamma() + 1);
        u16 back = (u16)(bits((u16)(gamma() - 1)) + 1);
        for (const char* from = out - back; n != 0; n--) *out++ = *from++;
    }
}
#endif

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
u8 HelpPagerStep(u16 prompt) {
    u16 at = Prefix::Tail;
    line.quotedPos = at;
    for (const char* from = text + prompt; *from != '$'; from++) PREFIX[at++] = (u8)*from;
    line.quotedLen = (u16)(at - Prefix::Tail);
    line.secondPos = at;
    line.secondLen = sizeof pagerKeys;
    for (u8 key : pagerKeys) PREFIX[at++] = key;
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

}  // namespace

void ShowHelp() {
    Unpack();
    for (;;) {
        ClearScreen();
        DosDisplayString(banner);
        DosDisplayString(text);
        u8 code = HelpPagerStep(morePrompt);
        if (code == Esc) break;
        DosDisplayString(text + page2);
        code = HelpPagerStep(morePrompt);
        if (code == Esc) break;
        if (code == PgUp) continue;
        DosDisplayString(text + page3);
        code = HelpPagerStep(lastPrompt);
        if (code == PgUp) continue;
        if (code == Enter) ClearScreen();
        break;
    }
    Terminate(0);
}
