// The command tail parser: quoted argument, second argument and switches.
#include "core/command_line.h"
#include "core/result.h"
#include "platform/platform.h"

u8 nameBuffer[4] = {'r', '$', '$', '='};
CommandLine line;
u8* prefix;

static const u8 CR = '\r';

// The tail ends at its CR (81h plus the length byte).  Every read goes
// through TailByte, so a position at or past the end reads as that CR, also
// after /V has written '=' over it, and nothing outside the tail is read.
static u16 tailEnd;

__attribute__((noinline)) static u8 TailByte(u16 pos) { return pos < tailEnd ? prefix[pos] : CR; }

static bool IsBlankOrTab(u8 c) { return c == ' ' || c == '\t'; }

u16 ParseNumber(u16* pos) {
    u16 p = *pos;
    u16 value = 0;
    u8 c = TailByte(p);
    if (c == '$') {
        for (p++;; p++) {
            c = TailByte(p);
            u8 digit;
            if (c >= '0' && c <= '9') digit = (u8)(c - '0');
            else if (c >= 'A' && c <= 'F') digit = (u8)(c - 'A' + 10);
            else if (c >= 'a' && c <= 'f') digit = (u8)(c - 'a' + 10);
            else break;
            value = (u16)(value * 16 + digit);
        }
    } else if (c == '#') {
        value = TailByte(++p);
        if (value != CR) p++;
    } else {
        for (; (c = TailByte(p)) >= '0' && c <= '9'; p++) value = (u16)(value * 10 + (c - '0'));
    }
    *pos = p;
    return value;
}

u16 SecondArgumentNumber() {
    if (line.secondLen == 0) return 0;
    u16 pos = line.secondPos;
    return ParseNumber(&pos);
}

void WValueFromArgument() {
    if (line.sw.wait == 0) line.sw.wait = SecondArgumentNumber();
}

static u16 SwitchNumber(u16* pos, u8 letter) {
    u16 value = ParseNumber(pos);
    if (letter == 'W' && value == 0) {
        u8 first = line.letters[0];
        if (first == 'C' || first == 'S' || first == 'N' || first == 'W') value = 0xFFFF;
    }
    return value;
}

// /V: the result variable's name, ended in the tail by '='.  Returns false
// when the parse ends with it.
static bool ParseVariableName(u16* pos) {
    u16 p = *pos;
    if (TailByte(p) == '&') {
        line.sw.local |= KeepNameCase;
        p++;
    }
    u16 start = p;
    u8 c;
    // A zero byte ends the name too: inside a name it would end the
    // environment string, and the block with it.
    while ((c = TailByte(p)) != '=' && c != CR && c != ' ' && c != '/' && c != 0) {
        if (!Local(KeepNameCase)) prefix[p] = FoldKey(c);
        p++;
    }
    *pos = p;
    if (p == start) return c != CR;
    prefix[p] = '=';  // p <= tailEnd <= FFh: inside the prefix
    line.name = prefix + start;
    line.nameLen = (u16)(p - start + 1);
    if (c == CR) return false;
    *pos = p + 1;
    return true;
}

// Switches that only set flags: the letter, the byte of the SwitchState
// (0 global, 1 local, 2 output flags) and the bits.
static const u8 flagSwitches[][3] = {
    {'H', 0, HexOutput},  {'I', 0, RestartWait}, {'L', 0, LowerCase},    {'R', 0, ReturnCode},
    {'U', 0, UpperCase},  {'K', 1, Countdown},   {'M', 1, MasterEnv},    {'N', 1, NoNewLine},
    {'X', 1, ExtendedKeys}, {'E', 1, ExtendedKeys | SpecialKeys},
    {'Y', 1, ExtendedKeys | SpecialKeys | KeepText}, {'O', 2, EchoOnScreen},
};
static_assert(__builtin_offsetof(SwitchState, local) == 1 && __builtin_offsetof(SwitchState, output) == 2,
              "the flag bytes stand in a row");

static void ParseSwitches(u16 p) {
    SwitchState& sw = line.sw;
    for (;;) {
        u8 c = TailByte(p);
        if (c == '/' || c == ' ') {
            p++;
            continue;
        }
        if (c == CR) return;
        p++;
        u8 letter = FoldKey(c);
        for (const u8* f : flagSwitches)
            if (f[0] == letter) (&sw.global)[f[1]] |= f[2];
        if (letter == 'E' || letter == 'Y') sw.keyBase = 0x10;
        if (letter == 'A') {
            sw.attribute = 0xFF;
            u16 n = SwitchNumber(&p, 'A');
            if (n != 0) sw.attribute = Low(n);
        } else if (letter == 'B') {
            DosFlushKeyboard();
        } else if (letter == 'C') {
            sw.local &= (u8)~BreakAllowed;
        } else if (letter == 'S') {
            sw.sound = Low(SwitchNumber(&p, 'S'));
            sw.global |= SoundGiven;
        } else if (letter == 'T') {
            // /T- and /TL trim left, /T+ and /TR right, /TB and /T both; a
            // letter after /T other than these is read again as a switch.
            u8 t = FoldKey(TailByte(p));
            u8 trim = t == '-' || t == 'L' ? TrimLeft : t == '+' || t == 'R' ? TrimRight : TrimLeft | TrimRight;
            if (t == '-' || t == 'L' || t == '+' || t == 'R' || t == 'B') p++;
            sw.global |= trim;
        } else if (letter == 'V') {
            if (!ParseVariableName(&p)) return;
        } else if (letter == 'W') {
            sw.wait = SwitchNumber(&p, 'W');
        }
    }
}

// The single-quoted second argument: '' inside does not close it.  For X the
// first two words inside the quotes are the file names.
static u16 ParseSingleQuoted(u16 p) {
    line.secondPos = p;
    u8 words = 0;
    bool inWord = false;
    for (;; p++) {
        u8 c = TailByte(p);
        if (c == CR) break;
        bool doubled = false;
        if (c == '\'') {
            if (TailByte(p + 1) != '\'') break;
            doubled = true;  // '' stays in the text, both quotes of it
        }
        if (line.letters[0] == 'X') {
            bool blank = c == ' ';
            if (!blank && !inWord) {
                if (words == 0) line.firstFilePos = p;
                else if (words == 1) line.secondFilePos = p;
                words++;
            }
            inWord = !blank;
        }
        if (doubled) p++;
    }
    line.secondLen = (u16)(p - line.secondPos);
    return TailByte(p) == CR ? p : p + 1;
}

void ParseCommandTail(u16 start) {
    u8 length = prefix[0x80];
    tailEnd = (u16)(0x81 + (length < 0x7F ? length : 0x7E));
    u16 p = start;
    u8 c;
    for (;;) {
        while (IsBlankOrTab(c = TailByte(p))) p++;
        if (c != '"') break;
        u16 q = p + 1;
        while (TailByte(q) != '"' && TailByte(q) != CR) q++;
        if (TailByte(q) == CR) break;  // unterminated: a bare second argument
        line.quotedPos = p + 1;
        line.quotedLen = (u16)(q - p - 1);
        p = q + 1;
    }
    if (c == CR) return;
    if (c == '\'') {
        p = ParseSingleQuoted(p + 1);
    } else {
        line.secondPos = p;
        while ((c = TailByte(p)) != ' ' && c != '\t' && c != CR && c != '/') p++;
        line.secondLen = (u16)(p - line.secondPos);
    }
    while ((c = TailByte(p)) != '/' && c != CR) p++;
    ParseSwitches(p);
}
