// The program's entry and its command table.
#ifndef RUK_CORE_STARTUP_H
#define RUK_CORE_STARTUP_H

#include "core/commands.h"

extern "C" NO_RETURN void RukMain();
CommandHandler LookUpCommand(u8 letter);

// The banner line, for function 09h: start-up and the help screens show it.
extern const char banner[];

// Puts back, as a program load leaves it, the run state that a run may
// read before it writes it: the result variable's name, the command line,
// the result buffer and its start, the trace flag and the environment
// block.  The simulated PC calls it before each run in the same host
// process.  Every other variable of the core is written before it is
// read, or left by each run as the run found it.
void ResetRun();

#endif
