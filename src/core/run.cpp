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
    result = ResultBuffer();
    ResetResultStart();
    traceFlag = 0;
}
