#include "core/delivery.h"

#include "core/command_line.h"
#include "core/environment.h"
#include "core/output.h"
#include "core/result.h"
#include "platform/platform.h"

// /V@: the result string is appended to the file; a file that cannot be
// written makes the exit code 0.
NO_RETURN static inline void AppendToFile(u8 exitCode) {
    if (result.length != 0) {
        if (Given(SwitchU | SwitchL)) ApplyCase();
        // The name stands in the tail between "@" and "="; a zero ends it there.
        u8* name = (u8*)line.name;
        name[line.nameLen - 1] = 0;
        u16 handle;
        u32 end;
        if (DosOpen((const char*)name + 1, 2, &handle) != 0 || DosSeek(handle, 2, 0, &end) != 0 ||
            DosWrite(handle, resultStart, result.length) != 0) {
            WriteMessage(UnableToOpenOutputFile);
            exitCode = 0;
        }
    }
    EndRun(exitCode);
}

void DeliverResult(u16 handlerValue) {
    u8 exitCode = Low(handlerValue);
    const u8* name = line.name;
    if (name[0] == '-' && name[1] == '=') EndRun(exitCode);
    if (Given(SwitchR)) {
        ResetResultStart();
        SetResultNumber(exitCode);
    }
    if (name[0] == '@') AppendToFile(exitCode);
    if (line.letters[0] == 'E') {
        StoreVariable(PlainStore);
    } else if (StoreVariable(CommandStore) != 0) {
        WriteMessage(OutOfEnvironmentSpace);
        exitCode = 0;
    }
    EndRun(exitCode);
}
