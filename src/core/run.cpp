#include "core/command_line.h"
#include "core/environment.h"
#include "core/result.h"
#include "core/startup.h"
#include "platform/platform.h"

void ResetRun() {
    nameBuffer[0] = 'r';
    nameBuffer[1] = '$';
    nameBuffer[2] = '$';
    nameBuffer[3] = '=';
    static const CommandLine start = COMMAND_LINE_AT_START;
    line = start;
    // The text as it is before a run writes it: whatever was there.
    FillBytes(&result, 0xA5, sizeof result);
    result.limit = result.length = 0;
    ResetResultStart();
    traceFlag = 0;
    static const EnvironmentBlock none = {0, 0, 0, 0, 0, false, false};
    env = none;
}
