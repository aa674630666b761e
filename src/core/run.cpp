#include "core/command_line.h"
#include "core/environment.h"
#include "core/result.h"
#include "core/startup.h"

void ResetRun() {
    nameBuffer[0] = 'r';
    nameBuffer[1] = '$';
    nameBuffer[2] = '$';
    nameBuffer[3] = '=';
    line = CommandLine();
    // The text as DOS leaves memory: whatever was there.
    __builtin_memset(&result, 0xA5, sizeof result);
    result.limit = result.length = 0;
    ResetResultStart();
    traceFlag = 0;
    env = EnvironmentBlock();
}
