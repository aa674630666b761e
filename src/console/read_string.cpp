// S: a line typed by the user, with Backspace, a length limit and an
// optional pattern that says, position by position, what may be typed.
#include "console/keys.h"
#include "console/prompt.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/output.h"
#include "core/result.h"
#include "platform/platform.h"

// The character to store for c (20h to 7Fh) at a position whose pattern
// byte is p, or 0 when c does not fit there.
u8 MatchPattern(u8 c, u8 p) {
    if (c == p) return c;
    if (p == 0xFF) return c == ' ' ? 0xFF : 0;
    bool digit = c >= '0' && c <= '9';
    if (p == '9') return digit ? c : 0;
    // t, a and z in either case: the capital folds the letter up.
    u8 kind = (u8)(p | 0x20);
    bool upper = !(p & 0x20);
    if (kind == 't') return upper ? FoldKey(c) : c;
    if (kind == 'z' && digit) return c;
    u8 capital = (u8)(c & 0xDF);
    if ((kind == 'z' || kind == 'a') && capital >= 'A' && capital <= 'Z') return upper ? capital : c;
    return 0;
}

// What the local switches mean to S: /X makes Enter on an empty line and
// Esc end with a code, /E F1 to F10 too, and /Y Tab and Shift-Tab too,
// leaving the text the result; /C keeps Esc out.
static const LocalSwitch codedEndings = SwitchX, functionKeys = SwitchE, keepText = SwitchY,
                         escapeKeptOut = SwitchC;

// A key that ends the line with its code under /E: F1 to F10, 159 to 168,
// and under /Y also Tab, 9, and Shift-Tab, 15.  0 for any other key.
static inline u8 FunctionKeyCode(u16 key) {
    if (!Given(functionKeys)) return 0;
    u8 scan = High(key);
    if (Given(keepText)) {
        if (Low(key) == '\t') return 9;
        if (scan == 0x0F) return 15;
    }
    if (scan < 0x3B || scan > 0x44) return 0;
    return (u8)(scan + 100);
}

u16 ReadString() {
    ShowPrompt();
    const u8* pattern = 0;
    u16 limit = 255;
    if (line.secondLen != 0) {
        pattern = PREFIX + line.secondPos;
        limit = line.secondLen;
    }
    u16 count = 0;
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
            result.length = (u8)count;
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
            if ((code = FunctionKeyCode(key)) == 0) goto refuse;
            result.length = (u8)count;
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
