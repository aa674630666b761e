// Z puts a string, or another variable's value, into the result; ZE reads a
// line from standard input.  All three are shaped alike.
#include "console/prompt.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/environment.h"
#include "core/output.h"
#include "core/result.h"
#include "platform/platform.h"

// The "&name" form: the value of the variable name, from the block that the
// result would go to.  The closing double quote becomes the name's "=".
static void CopyVariable() {
    u8* key = PREFIX + line.quotedPos + 1;
    u16 len = line.quotedLen;
    key[len - 1] = '=';
    u16 at = LocateVariable(key, len);
    Clear(SwitchM);  // the result goes to the parent
    if (at == 0xFFFF) return;
    u16 value = (u16)(at + len);
    CopyFarToResult(env.segment, value, (u8)(FarFind(env.segment, value, 255, 0) - value));
}

// ZE's line.  From the keyboard DOS reads it, with its line editing.  From a
// file or another device RUK reads it: DOS's line input waits for ever at
// the end of a file, so an empty file, or a last line without its CR,
// would hold the batch file.  The line ends at a CR or a line feed, at
// Ctrl-Z (the end of a DOS text file) or at the end of the file, and is
// echoed with its CR, as DOS echoes it.
static void ReadInputLine() {
    const u16 keyboard = DeviceIsCharacter | DeviceIsConsoleInput;
    if ((DosDeviceInfo(0) & keyboard) == keyboard) {
        result.limit = 255;
        DosBufferedInput(&result.limit);
        return;
    }
    u16 read;
    if (DosRead(0, result.text, 254, &read) != 0) read = 0;
    u16 n = 0;
    for (; n < read; n++) {
        u8 c = result.text[n];
        if (c == '\r' || c == '\n' || c == 0x1A) break;
    }
    result.length = (u8)n;
    result.text[n] = '\r';
    DosWrite(1, result.text, (u16)(n + 1));
}

// /X: the last characters, as many as the second argument says, instead
// of those after them.
static const LocalSwitch lastOnes = SwitchX;

u16 PutString() {
    if (line.eModifier) {
        ShowPrompt();
        ReadInputLine();
        NewLine();
    } else if (line.quotedLen != 0 && PREFIX[line.quotedPos] == '&') {
        CopyVariable();
    } else {
        CopyToResult(0, (u8)line.quotedLen);  // nothing without a quoted argument
    }
    u16 len = result.length;
    u16 skip = SecondArgumentNumber();
    if (skip >= len) {
        result.length = 0;
        return 0;
    }
    len = (u16)(len - skip);  // what is left
    if (Given(lastOnes)) {
        resultStart += len;
        len = skip;
    } else {
        resultStart += skip;
    }
    u16 wait = line.sw.wait;
    if (wait != 0 && wait < len) len = wait;
    result.length = (u8)len;
    // /W1: the character's code as the exit code, and under /A as the result.
    u16 exitCode = TrimResult();
    if (exitCode == 1 && wait == 1) {
        exitCode = *resultStart;
        if (line.sw.attribute != 0) {
            ResetResultStart();
            SetResultNumber(exitCode);
        }
    }
    return exitCode;
}
