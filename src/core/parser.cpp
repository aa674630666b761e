// The command tail parser: quoted argument, second argument and switches.
#include "core/command_line.h"
#include "core/result.h"
#include "platform/platform.h"
#include "platform/prefix.h"

u8 nameBuffer[4] = {'r', '$', '$', '='};
CommandLine line = COMMAND_LINE_AT_START;
u8* prefix;

static const u8 CR = '\r';

// The tail ends at its CR (81h plus the length byte).  Every read goes
// through Here, so a position at or past the end reads as that CR, also
// after /V has written '=' over it, and nothing outside the tail is read.
static u16 tailEnd;
static u16 at;  // where the parse stands

static u8 TailByte(u16 pos) { return pos < tailEnd ? PREFIX[pos] : CR; }
static u8 Here() { return TailByte(at); }

// The number at the parse position; the position moves behind it.
static u16 NumberHere() {
    u16 value = Here();
    if (value == '#') {
        at++;
        value = Here();
        if (value != CR) at++;
        return value;
    }
    u16 base = 10;
    if (value == '$') {
        base = 16;
        at++;
    }
    for (value = 0;; at++) {
        u8 c = FoldKey(Here());
        u16 digit = (u16)(c - '0');
        if (digit > 9) {
            digit = (u16)(c - 'A');
            if (base == 10 || digit > 5) break;
            digit += 10;
        }
        value = (u16)(value * base + digit);
    }
    return value;
}

u16 ParseNumber(u16* pos) {
    u16 saved = at;
    at = *pos;
    u16 value = NumberHere();
    *pos = at;
    at = saved;
    return value;
}

// The parse has ended: its position is free.
u16 SecondArgumentNumber() {
    if (line.secondLen == 0) return 0;
    at = line.secondPos;
    return NumberHere();
}

void WValueFromArgument() {
    if (line.sw.wait == 0) line.sw.wait = SecondArgumentNumber();
}

// /V: the result variable's name, ended in the tail by '='.  The parse
// goes on behind it; at the tail's end, Here reads the CR, even where the
// name's '=' stands over it.
static inline void ParseVariableName() {
    if (Here() == '&') {
        Set(SwitchVAmpersand);
        at++;
    }
    u16 start = at;
    u8 c;
    // A zero byte ends the name too: inside a name it would end the
    // environment string, and the block with it.
    while ((c = Here()) != '=' && c != CR && c != ' ' && c != '/' && c != 0) {
        if (!Given(SwitchVAmpersand)) PREFIX[at] = FoldKey(c);  // keep the case
        at++;
    }
    if (at == start) return;
    PREFIX[at] = '=';  // at <= tailEnd <= FFh: inside the prefix
    line.name = PREFIX + start;
    line.nameLen = (u16)(at - start + 1);
    at++;
}

// A switch letter that sets flags: their byte in the SwitchState and their
// bits there.
struct FlagSwitch {
    u8 letter;
    u8 byte;  // a FlagByte
    u8 bits;
};

static const FlagSwitch flagSwitches[] = {
    {'H', GlobalFlags, SwitchH},
    {'I', GlobalFlags, SwitchI},
    {'L', GlobalFlags, SwitchL},
    {'R', GlobalFlags, SwitchR},
    {'U', GlobalFlags, SwitchU},
    {'S', GlobalFlags, SwitchS},
    {'K', LocalFlags, SwitchK},
    {'M', LocalFlags, SwitchM},
    {'N', LocalFlags, SwitchN},
    {'X', LocalFlags, SwitchX},
    {'E', LocalFlags, (u8)SwitchX | (u8)SwitchE},
    {'Y', LocalFlags, (u8)SwitchX | (u8)SwitchE | (u8)SwitchY},
    {'C', LocalFlags, SwitchC},
    {'O', OutputFlags, SwitchO},
};

static inline void ParseSwitches() {
    SwitchState& sw = line.sw;
    for (;;) {
        u8 c = Here();
        if (c == CR) return;
        at++;
        u8 letter = FoldKey(c);
        for (const FlagSwitch* f = flagSwitches; f != flagSwitches + sizeof flagSwitches / sizeof *flagSwitches; f++)
            if (f->letter == letter) sw.flags[f->byte] |= f->bits;
        if (letter == 'E' || letter == 'Y') sw.keyBase = 0x10;
        if (letter == 'A') {
            sw.attribute = 0xFF;
            u16 n = NumberHere();
            if (n != 0) sw.attribute = Low(n);
        } else if (letter == 'B') {
            DosFlushKeyboard();
        } else if (letter == 'S') {
            sw.sound = Low(NumberHere());
        } else if (letter == 'T') {
            // /T- and /TL trim left, /T+ and /TR right, /TB and /T both; a
            // letter after /T other than these is read again as a switch.
            u8 t = FoldKey(Here());
            u8 trim = SwitchTL | SwitchTR;
            if (t == '-' || t == 'L') trim = SwitchTL;
            else if (t == '+' || t == 'R') trim = SwitchTR;
            else if (t != 'B') at--;
            at++;
            sw.flags[GlobalFlags] |= trim;
        } else if (letter == 'V') {
            ParseVariableName();
        } else if (letter == 'W') {
            // /W with no number, or 0, waits for good on C, S, N and W.
            u16 n = NumberHere();
            u8 first = line.letters[0];
            if (n == 0 && (first == 'C' || first == 'S' || first == 'N' || first == 'W')) n = 0xFFFF;
            sw.wait = n;
        }
    }
}

// The single-quoted second argument: '' inside does not close it.  For X the
// first two words inside the quotes are the file names.
static inline void ParseSingleQuoted() {
    line.secondPos = at;
    u8 before = ' ';  // the character in front, which ends a word when blank
    for (;; at++) {
        u8 c = Here();
        if (c == CR) break;
        if (c == '\'' && TailByte((u16)(at + 1)) != '\'') break;
        if (line.letters[0] == 'X' && c != ' ' && before == ' ') {
            if (line.firstFilePos == 0) line.firstFilePos = at;
            else if (line.secondFilePos == 0) line.secondFilePos = at;
        }
        before = c;
        if (c == '\'') at++;  // '' stays in the text, both quotes of it
    }
    line.secondLen = (u16)(at - line.secondPos);
    if (Here() != CR) at++;
}

void ParseCommandTail(u16 start) {
    u8 length = PREFIX[Prefix::TailLength];
    tailEnd = (u16)(Prefix::Tail + (length < 0x7F ? length : 0x7E));
    at = start;
    u8 c;
    for (;;) {
        while ((c = Here()) == ' ' || c == '\t') at++;
        if (c != '"') break;
        u16 q = (u16)(at + 1);
        while ((c = TailByte(q)) != '"' && c != CR) q++;
        if (c == CR) {  // unterminated: a bare second argument
            c = '"';
            break;
        }
        line.quotedPos = (u16)(at + 1);
        line.quotedLen = (u16)(q - at - 1);
        at = (u16)(q + 1);
    }
    if (c == CR) return;
    if (c == '\'') {
        at++;
        ParseSingleQuoted();
    } else {
        line.secondPos = at;
        while ((c = Here()) != ' ' && c != '\t' && c != CR && c != '/') at++;
        line.secondLen = (u16)(at - line.secondPos);
    }
    while ((c = Here()) != '/' && c != CR) at++;
    ParseSwitches();
}
