// The program's entry and its command table.
#ifndef RUK_CORE_STARTUP_H
#define RUK_CORE_STARTUP_H

#include "core/commands.h"

extern "C" [[noreturn]] void RukMain();
CommandHandler LookUpCommand(u8 letter);

// The banner line, for function 09h: start-up and the help screens show it.
extern const char banner[];

// Puts every piece of run state back to its value at program load, so that
// the simulated PC can run the program again in the same host process.
void ResetRun();

#endif
