// Start-up: the run counter and banner, the command letters, the echo forms
// and the dispatch to the command's handler.
#include "console/prompt.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/delivery.h"
#include "core/environment.h"
#include "core/output.h"
#include "core/result.h"
#include "core/startup.h"
#include "platform/platform.h"
#include "platform/prefix.h"

const char banner[] =
    "\rRUK Version 2.8 - answers for batch files: keys, text, time, disks\r\n$";

void FailInvalidCommand() {
    WriteMessage(InvalidCommand);
    Terminate(0);
}

// Counts runs in r$$ in the parent's environment; the banner shows on the
// first run and on every sixteenth after it.
static inline void CountRun() {
    u16 counter = StoreVariable(CounterCheck);
    if (counter == 0 || counter >= 0x40) {
        DosDisplayString(banner);
        SetResultNumber(0);
        StoreVariable(PlainStore);
        result.length = 0;
    }
}

// EC, or a tail without a command word: show the prompt and end.
NO_RETURN static void Echo(u16 start) {
    ParseCommandTail(start);
    const u8 firstTone = 2;  // /S2 and up sound tones; the bell (/S1) does not sound here
    if (line.quotedPos != 0) {
        ShowPrompt();
        NewLine();
    } else if (line.sw.sound < firstTone) {
        ShowHelp();
    }
    if (line.sw.sound >= firstTone) SoundSignal();
    Terminate(0);
}

void RukMain() {
    prefix = OwnPrefix();
    // DOS 1 has no environment and no handles: refuse it before anything
    // reads a prefix word that DOS 1 does not fill.
    if (Low(DosVersion()) == 0) {
        DosDisplayString(messages);  // "Invalid command"
        TerminateOldDos();
    }
    CountRun();
    nameBuffer[0] = 'R';
    nameBuffer[1] = 'U';
    nameBuffer[2] = 'K';
    // DOS fills the first file control block from the first word of the
    // tail; MS-DOS's COMMAND.COM fills it even from a switch ("/S2" gives
    // S).  A tail whose first word is a switch has no command word.
    u8 first = PREFIX[Prefix::Fcb1Name];
    u8 second = PREFIX[Prefix::Fcb1Name + 1];
    u8* tail = PREFIX + Prefix::Tail;
    while (*tail == ' ' || *tail == '\t') tail++;
    if (*tail == '/') first = ' ';
    line.letters[0] = first;
    line.letters[1] = second;
    // COMMAND.COM puts a blank in front of the tail: the command word
    // begins at its second character, and the parse starts behind it.
    const u16 word = Prefix::Tail + 1;
    if (first == 'E' && second == 'C') Echo(word + 2);
    if (first == ' ') Echo(Prefix::Tail);
    if (second == ' ' || second == '"') {
        ParseCommandTail(word + 1);
    } else {
        if (second == 'E') line.eModifier = 1;
        ParseCommandTail(word + 2);
    }
    DeliverResult(LookUpCommand(first)());
}
