// The help screens: three pages that are also the command reference, and
// between them a pager that is the C command itself, run on built-in
// command tails copied over the program's own.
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
constexpr u16 moreTail = After(page3);
constexpr u16 lastTail = After(moreTail);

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

// The rest of both pager tails: the allowed keys, the space bar (FFh),
// Enter (}), Esc (~) and PgUp (ADh, under /X), and the switches.
const char keysAndSwitches[] = "\" \xFF}~\xAD/A31/W15/NXV-=/B/C/K\r";

const u8 Enter = '}', Esc = '~', PgUp = 0xAD;

// Copies a pager tail over the program prefix: its text, up to and with
// its CR, and the length byte in front, which counts them.
void CopyTail(u16 start) {
    u8 at = Prefix::Tail;
    for (const char* from = text + start; *from != '$'; from++) PREFIX[at++] = (u8)*from;
    for (u8 i = 0; i < sizeof keysAndSwitches - 1; i++) PREFIX[at++] = (u8)keysAndSwitches[i];
    PREFIX[Prefix::TailLength] = (u8)(at - Prefix::Tail);
}

// One prompt of the pager for the tail now in the prefix: the code of the
// accepted key, or 0 at time-out.  The prompt row and everything below it
// are blanked afterwards in the attribute of the help.  The cursor is put
// at column 0 by the BIOS as well as by the CR, which goes into the file
// when standard output is redirected.
u8 HelpPagerStep() {
    u8 attribute = line.sw.attribute;
    ParseCommandTail(Prefix::Tail + 2);  // behind " C"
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
        CopyTail(moreTail);
        u8 code = HelpPagerStep();
        if (code == Esc) break;
        DosDisplayString(text + page2);
        code = HelpPagerStep();
        if (code == Esc) break;
        if (code == PgUp) continue;
        DosDisplayString(text + page3);
        CopyTail(lastTail);
        code = HelpPagerStep();
        if (code == PgUp) continue;
        if (code == Enter) ClearScreen();
        break;
    }
    Terminate(0);
}
