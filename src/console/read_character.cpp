// One key as the answer: C, I and N, and the wait that H, W and the help
// pager run.  The key becomes the one-character result and its code the
// exit code; keys a batch file cannot test easily come as surrogates.
#include "console/keys.h"
#include "console/prompt.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/output.h"
#include "core/result.h"
#include "platform/platform.h"
#include "platform/prefix.h"

static inline u8 Surrogate(u8 c) {
    switch (c) {
    case '\r': return '}';
    case ' ': return 0xFF;
    case 0x1B: return '~';
    default: return c;
    }
}

// The keys of the second argument, folded up; with none, every key.
static inline bool Allowed(u8 code) {
    u16 n = line.secondLen;
    if (n == 0) return true;
    const u8* key = PREFIX + line.secondPos;
    do {
        if (FoldKey(*key++) == code) return true;
    } while (--n);
    return false;
}

// /X lets extended keys count; /I makes a refused key start the wait again.
static const LocalSwitch extendedKeys = SwitchX;
static const GlobalSwitch restartWait = SwitchI;

u8 FilterKey(u16 key) {
    u8 echo = 0;
    u8 code;
    if (Low(key) == 0) {
        // An extended key counts as its scan code plus 100, from 128 to 250.
        code = (u8)(High(key) + 100);
        if (!Given(extendedKeys) || code < 128 || code > 250) code = 0;
    } else {
        echo = Surrogate(Low(key));
        code = FoldKey(echo);
    }
    if (code == 0 || !Allowed(code)) {
        SoundSignal();
        return 0;
    }
    if (!line.eModifier && code < 0x7B) {
        DosDisplayChar(echo);
        ScreenEcho(echo);
    }
    resultStart[0] = code;
    result.length = 1;
    return code;
}

u16 ReadCharacter() {
    ShowPrompt();
    if (line.sw.wait == 0xFFFF) line.eModifier = 1;
    if (line.sw.wait == 0xFFFF || line.letters[0] == 'I') {
        // Is a key waiting?  Under the E modifier it is taken.
        u8 code = 0;
        u16 key = PollKey(false);
        if (key != 0) {
            if (line.eModifier) PollKey(true);
            code = FilterKey(key);
        }
        if (line.quotedLen != 0) ScreenNewLine();
        return code;
    }
    u16 saved = line.sw.wait;
    u16 key;
    for (;;) {
        if (line.sw.wait == 0) {
            key = ReadKey();
        } else if ((key = TimedReadKey()) == 0) {
            ScreenNewLine();
            return 0;
        }
        u8 code;
        while ((code = FilterKey(key)) == 0 && !Given(restartWait)) key = ReadKey();
        if (code != 0) {
            ScreenNewLine();
            return code;
        }
        line.sw.wait = saved;  // /I: a refused key starts the wait again
    }
}

u16 AnswerYesNo() {
    WValueFromArgument();
    // The keys go where the second argument would stand, into the first
    // FCB, whose name start-up has read already.
    static const u8 yesNo[4] = {'Y', 'N', '~', '}'};
    const u16 keys = Prefix::Fcb1 + 4;
    CopyBytes(PREFIX + keys, yesNo, sizeof yesNo);
    line.secondPos = keys;
    line.secondLen = sizeof yesNo;
    Clear(extendedKeys);
    return ReadCharacter();
}
