// S: a line typed by the user, with Backspace, a length limit and an
// optional pattern that says, position by position, what may be typed.
#include "console/keys.h"
#include "console/prompt.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/output.h"
#include "core/result.h"
#include "platform/platform.h"

static bool IsDigit(u8 c) { return c >= '0' && c <= '9'; }

// A letter as it is stored: folded up when upper; 0 for any other character.
static u8 Letter(u8 c, bool upper) {
    u8 capital = (u8)(c & 0xDF);
    if (capital < 'A' || capital > 'Z') return 0;
    return upper ? capital : c;
}

// The character to store for c (20h to 7Fh) at a position whose pattern
// byte is p, or 0 when c does not fit there.
u8 MatchPattern(u8 c, u8 p) {
    if (c == p) return c;
    if (p == 0xFF) return c == ' ' ? 0xFF : 0;
    if (p == '9') return IsDigit(c) ? c : 0;
    // t, a and z in either case: the capital folds the letter up.
    bool upper = !(p & 0x20);
    switch (p | 0x20) {
    case 't': return upper ? FoldKey(c) : c;
    case 'z':
        if (IsDigit(c)) return c;
        return Letter(c, upper);
    case 'a': return Letter(c, upper);
    default: return 0;
    }
}

// What the local switches mean to S: /X makes Enter on an empty line and
// Esc end with a code, /E F1 to F10 too, and /Y Tab and Shift-Tab too,
// leaving the text the result; /C keeps Esc out.
static const LocalSwitch codedEndings = SwitchX, functionKeys = SwitchE, keepText = SwitchY,
                         escapeKeptOut = SwitchC;

u16 ReadString() {
    ShowPrompt();
    const u8* pattern = line.secondLen != 0 ? PREFIX + line.secondPos : 0;
    u8 limit = pattern ? (u8)line.secondLen : 255;
    u8 count = 0;
    u16 exitCode = 0;
    line.sw.keyBase = 0;
    u16 key;
    if (line.sw.wait == 0) {
        key = ReadKey();
    } else if ((key = TimedReadKey()) == 0) {
        SoundSignal();
        goto end;
    }
    for (;; key = ReadKey()) {
        u8 c = Low(key);
        u8 code;
        if (count == limit && c != '\r' && c != '\b') goto refuse;  // full: only Enter and Backspace
        if (c == '\b') {
            if (count != 0) {
                count--;
                if (Given(SwitchO)) {
                    ScreenEcho('\b');
                } else {
                    DosDisplayString("\b \b$");
                }
            }
            continue;
        }
        if (c >= 0x20 && c <= 0x7F) {
            if (pattern && (c = MatchPattern(c, pattern[count])) == 0) goto refuse;
            result.text[count++] = c;
            c = line.eModifier ? '.' : c;
            DosDisplayChar(c);
            ScreenEcho(c);
            continue;
        }
        if (c == '\r') {
            result.length = count;
            exitCode = TrimResult();
            if (exitCode != 0 || !Given(codedEndings)) break;
            code = '}';
        } else if (c == 0x1B) {
            if (!Given(codedEndings)) {
                if (!Given(escapeKeptOut)) break;  // an empty result, exit code 0
                goto refuse;
            }
            code = '~';
        } else {
            if (!Given(functionKeys)) goto refuse;
            u8 scan = High(key);
            code = (u8)(scan + 100);  // F1 to F10: 159 to 168
            if (Given(keepText) && c == '\t') code = 9;
            else if (Given(keepText) && scan == 0x0F) code = 15;
            else if (scan < 0x3B || scan > 0x44) goto refuse;
            result.length = count;
            TrimResult();
        }
        // A coded ending: the code is the exit code; without /Y it is also
        // the one-character result.
        if (!Given(keepText)) {
            ResetResultStart();
            result.text[0] = code;
            result.length = 1;
        }
        exitCode = code;
        break;
    refuse:
        SoundSignal();
    }
end:
    ScreenNewLine();
    return exitCode;
}
