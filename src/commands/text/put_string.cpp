// Z puts a string, or another variable's value, into the result; ZE reads a
// line from standard input.  All three are shaped alike.
#include "console/prompt.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/environment.h"
#include "core/result.h"
#include "platform/platform.h"

// The "&name" form: the value of the variable name, from the block that the
// result would go to.  The closing double quote becomes the name's "=".
static void CopyVariable() {
    const u8* key = prefix + line.quotedPos + 1;
    prefix[line.quotedPos + line.quotedLen] = '=';
    u16 at = LocateVariable(key, line.quotedLen, false);
    line.sw.local &= (u8)~MasterEnv;  // the result goes to the parent
    if (at == 0xFFFF) return;
    u16 value = (u16)(at + line.quotedLen);
    CopyFarToResult(env.segment, value, (u8)(FarFind(env.segment, value, 255, 0) - value));
}

u16 PutString() {
    if (line.eModifier) {
        ShowPrompt();
        result.limit = 255;
        DosBufferedInput(&result.limit);
        NewLine();
    } else if (line.quotedLen != 0 && prefix[line.quotedPos] == '&') {
        CopyVariable();
    } else {
        CopyToResult(0, (u8)line.quotedLen);  // nothing without a quoted argument
    }
    u8 len = result.length;
    u16 skip = SecondArgumentNumber();
    if (skip >= len) {
        result.length = 0;
        return 0;
    }
    u8 rest = (u8)(len - skip);
    if (Local(ExtendedKeys)) {
        resultStart += rest;
        len = (u8)skip;
    } else {
        resultStart += skip;
        len = rest;
    }
    u16 wait = line.sw.wait;
    if (wait != 0 && wait < len) len = (u8)wait;
    result.length = len;
    // /W1: the character's code as the exit code, and under /A as the result.
    u16 exitCode = TrimResult();
    if (exitCode == 1 && line.sw.wait == 1) {
        exitCode = *resultStart;
        if (line.sw.attribute != 0) {
            ResetResultStart();
            SetResultNumber(exitCode);
        }
    }
    return exitCode;
}
