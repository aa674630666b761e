// The help screens: three pages that are also the command reference, and
// between them a pager that is the C command itself, run on built-in
// command tails copied over the program's own.
#include "commands/screen/screen.h"
#include "console/keys.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/startup.h"
#include "platform/platform.h"

namespace {

// The pages as function 09h writes them, each ended by its "$"; then the
// beginnings of the pager's two command tails, kept packed with them.
constexpr char plain[] =
    // page 1
    "  Syntax:  RUK command argument(s) /switches       More Instructions: RUK.DOC\r\n"
    "Purpose          Command Argument(s) Switches Environment ErrorLevel Extended\r\n"
    "---------        ------- ----------- ---[/]-- --(RUK=)--- --(Exit)-- --[E]---\r\n"
    "          --------- String Handling and Screen I/O Commands --------\r\n"
    "Echo             EC   \"prompt\"            ANS  --         --          --\r\n"
    "Get character    C[E][\"prompt\"][chars]    All  ASCII Char ASCII code No Echo\r\n"
    "aNswer yes or no N[E][\"prompt\"][seconds]  All  ASCII Char ASCII code No Echo\r\n"
    "Get string       S[E][\"prompt\"][pattern]  All  String     Length     Echo .\r\n"
    "Put string (Zap) Z   [\"string|&var\"][skip]AWX  String     Length     --\r\n"
    "Standard Input   ZE  [\"prompt\"] [skip]    AWX  String     Length     --\r\n"
    "In String        #[E] \"string\" ['arg']    WX   Position in string    Extract\r\n"
    "Moving Text      T[E] \"filespec\" [chars]  EX   ASCII Char ASCII code No Echo\r\n"
    "Key waiting      I[E][\"prompt\"]           AEX  --Character Waiting-- Get Char\r\n"
    "Keyboard bUffer  U[E][\"chars\"][num][/Wnum]W    [E]Locks   Length     Caps/Num\r\n"
    "   For UE:[num]=test, [/Wnum]=set:16=Scroll Lock, 32=Num Lock, 64=Caps Lock\r\n"
    "'Rithmetic       R [\"+-*/!=&#^~\"] num [/Wnum] AW Result   Result\r\n"
    "Blank Screen     B[E] [New attribute]     AWX  --Old attribute--     HexAttr\r\n"
    "Video mode/bordr V[E] [New mode|color]         --Old mode/color--    Border\r\n"
    "Video Cursor     VC   [Type|Position/X]     X  --Old type/posit--    --\r\n"
    "Date and Time    H[E] [\"prompt\"] code    ACSWX Value      Value      Strng/Ctry\r\n"
    " Code:1=DoW 2=DoM 4=Mon 8=Yr 16=Hr 32=Min 64=Sec 128=odd/even 256=100ths 512=yy\r\n"
    "$"
    // page 2, after a CR
    "\r          --------- Disk and File Commands --------\r\n"
    "File size        F[E] filespec[/Wdiv/X/A] AEWX Bytes/Hex  KB/Wdiv    Kb/10\r\n"
    "File date        F[E] filespec /E/Wcode   ACES Value      Value      Strng/Ctry\r\n"
    "  /E required, /W codes: 2, 4, 8, 16, 32, 64, 512 as for RUK H[E]\r\n"
    "Full Path        FP   filespec                 Fullpath   Length     --\r\n"
    "Disk free space  K[E] [drive] [/Wdiv]     AWX  Kilobytes  KB/10/Wdiv Kb/100\r\n"
    "Disk capacity    Q[E] [drive] [/Wdiv]     AWX  Kilobytes  KB/10/Wdiv Kb/100\r\n"
    "Volume label     L[E] [\"label\"][drive]    AXH  Label      1=yes,0=no Match\r\n"
    "EXEC      X[E] \"d:\\path\\program.ext\" 'args'    Exit[Path] Exit[Drive] Path\r\n"
    "Current dir      Y    [drive]                  Directory  Level:Root=0\r\n"
    "Current drive    YE          (boot drive /X)   Drive      Drive:A=0\r\n"
    "          --------- Memory and System Commands --------\r\n"
    "Environment left E[E] (full size /X)           Bytes      Bytes      Bytes/10\r\n"
    "Memory free/Ext  M[E] (full size /X)     EWdiv Kilobytes  KB/MB/Wdiv Exit/10\r\n"
    "Break Flag       BR [New flag 1=on, 0=off]         Old flag           --\r\n"
    "Printer(PRN)     P[E] [\"prompt\"] [test]   X    1=yes,0=no 1=yes,0=no Init\r\n"
    "DOS Version      D[E]                          Major Vers MajorMinor MinorEnv\r\n"
    "DESQview Version DV                            Major Vers MajorMinor  --\r\n"
    "4DOS Version     4                             Major Vers MajorMinor  --\r\n"
    "Windows          4E                            1=yes,0=no 1=yes,0=no  --\r\n"
    "Coprocessor/CPU  7[E]                          1=yes,0=no 1=yes,0=no CPU Type\r\n"
    "ANSI.SYS/Model   A[E]                          1=yes,0=no 1=yes,0=no PC Model\r\n"
    "Warm/Cold Boot   W[E] [\"prompt\"][arg]          If arg:1=warm, 0=cold ColdBoot\r\n"
    "$"
    // page 3, after a CR
    "\r Surrogates: }=Carriage Return, ~=Escape, Alt-255=Space/Blank.\r\n"
    " GLOBAL SWITCHES: (apply to most commands if appropriate)\r\n"
    "  /H Hex output, /M Master Env, /R Return Code in Environment, /U /L case\r\n"
    "  /B flush key Buffer, /TL/TR/T Trim Left/Right/Both, /V[&]var=, /V- No var\r\n"
    " WINDOWS NT solutions: (see RUK28NEW.DOC) /O for redirected output with >>\r\n"
    "  /V@filespec append the environment variable to the specified file\r\n"
    " LOCAL SWITCHES: (action depends on the command)\r\n"
    "  /A[num] Attribute [\"prompt\"], All bytes [F], ASCII [R] /N No CR\r\n"
    "  /K 10 second timeout Kountdown, /S[n] Sound control/Date format\r\n"
    "  /C suppress Ctrl-Break during input [C,S,N], Compressed date [H,F/E]\r\n"
    "  /E /X EXtended keys or EXtra feature, /W[num] Wait or numerical value\r\n"
    " See RUK.DOC for additional features and BATch programming instructions.\r\n"
    " See RUK28NEW.DOC for new and changed features in Version 2.8.\r\n"
    "$"
    // the pager's tails: after page 1 and page 2, and after page 3
    " C \"Press Esc to exit, P to Pause - CR, or space bar for --More-- $"
    " C \"Press PgUp to repeat the first screen - Esc, CR, or space bar to exit: $"
;

constexpr u16 plainLength = sizeof plain - 1;

// Where the piece after the one at `start` begins.
constexpr u16 After(u16 start) {
    while (plain[start] != '$') start++;
    return (u16)(start + 1);
}

constexpr u16 page2 = After(0);
constexpr u16 page3 = After(page2);
constexpr u16 moreTail = After(page3);
constexpr u16 lastTail = After(moreTail);

// The program keeps the pages packed.  A byte below 80h stands for itself;
// a byte from 80h and the next one form a copy of earlier text: bits 14 to
// 11 hold the length less 3 (3 to 18 bytes), bits 10 to 0 the distance
// back less 1 (1 to 2048 bytes).  A copy may overlap the text it makes, so
// a run of blanks is one blank and a copy at distance 1.
constexpr u16 shortest = 3, longest = 18, farthest = 2048;

constexpr bool SevenBit() {
    for (char c : plain)
        if ((u8)c >= 0x80) return false;
    return true;
}
static_assert(SevenBit(), "a byte from 80h up would read as a copy");

struct Packing {
    u8 bytes[plainLength];
    u16 length;
};

// The packer runs while the program is compiled.  It finds the longest
// earlier match at each place, along a chain of the places that begin with
// the same two characters; then, from the end backwards, the fewest bytes
// that pack the rest, taking a match (or a part of it) or a single byte.
constexpr Packing Pack() {
    const u16 none = 0xFFFF;
    u16 previous[plainLength] = {};
    u16 last[128 * 128] = {};
    for (u16& l : last) l = none;
    for (u16 i = 0; i + 1 < plainLength; i++) {
        u16 pair = (u16)(plain[i] * 128 + plain[i + 1]);
        previous[i] = last[pair];
        last[pair] = i;
    }
    u16 match[plainLength] = {}, distance[plainLength] = {};
    for (u16 i = 0; i + 1 < plainLength; i++) {
        // The nearest 64 places give all but a few bytes of what all of
        // them would, in half the time.
        for (u16 s = previous[i], k = 0; s != none && i - s <= farthest && k < 64; s = previous[s], k++) {
            u16 n = 0;
            while (n < longest && i + n < plainLength && plain[s + n] == plain[i + n]) n++;
            if (n > match[i]) {
                match[i] = n;
                distance[i] = (u16)(i - s);
                if (n == longest) break;
            }
        }
    }
    u16 cost[plainLength + 1] = {}, take[plainLength] = {};
    for (u16 i = plainLength; i-- > 0;) {
        cost[i] = (u16)(cost[i + 1] + 1);
        for (u16 n = shortest; n <= match[i]; n++) {
            if (cost[i + n] + 2 < cost[i]) {
                cost[i] = (u16)(cost[i + n] + 2);
                take[i] = n;
            }
        }
    }
    Packing p{};
    for (u16 i = 0; i < plainLength;) {
        if (take[i] != 0) {
            u16 code = (u16)(0x8000 | (take[i] - shortest) << 11 | (distance[i] - 1));
            p.bytes[p.length++] = (u8)(code >> 8);
            p.bytes[p.length++] = (u8)code;
            i = (u16)(i + take[i]);
        } else {
            p.bytes[p.length++] = (u8)plain[i++];
        }
    }
    return p;
}

constexpr Packing packing = Pack();

template <u16 N>
struct Packed {
    u8 bytes[N];
};

template <u16 N>
constexpr Packed<N> Trim(const Packing& p) {
    Packed<N> trimmed{};
    for (u16 i = 0; i < N; i++) trimmed.bytes[i] = p.bytes[i];
    return trimmed;
}

alignas(1) const Packed<packing.length> packed = Trim<packing.length>(packing);

char text[plainLength];

void Unpack() {
    const u8* in = packed.bytes;
    char* out = text;
    while (in != packed.bytes + sizeof packed.bytes) {
        u8 c = *in++;
        if (c < 0x80) {
            *out++ = (char)c;
            continue;
        }
        u16 code = Word(c, *in++);
        const char* from = out - 1 - (code & 0x7FF);
        for (u8 n = (u8)((code >> 11 & 15) + shortest); n != 0; n--) *out++ = *from++;
    }
}

// The rest of both pager tails: the allowed keys, the space bar (FFh),
// Enter (}), Esc (~) and PgUp (ADh, under /X), and the switches.
const char keysAndSwitches[] = "\" \xFF}~\xAD/A31/W15/NXV-=/B/C/K\r";

const u8 Enter = '}', Esc = '~', PgUp = 0xAD;

// Copies a pager tail over the program prefix: its text from 81h on, up
// to and with its CR, and the length byte at 80h, which counts them.
void CopyTail(u16 start) {
    u8 at = 0x81;
    for (const char* from = text + start; *from != '$'; from++) prefix[at++] = (u8)*from;
    for (u8 i = 0; i < sizeof keysAndSwitches - 1; i++) prefix[at++] = (u8)keysAndSwitches[i];
    prefix[0x80] = (u8)(at - 0x81);
}

// One prompt of the pager for the tail now in the prefix: the code of the
// accepted key, or 0 at time-out.  The prompt row and everything below it
// are blanked afterwards in the attribute of the help.  The cursor is put
// at column 0 by the BIOS as well as by the CR, which goes into the file
// when standard output is redirected.
u8 HelpPagerStep() {
    u8 attribute = line.sw.attribute;
    ParseCommandTail(0x83);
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
