// The command handlers.  Each reads the shared CommandLine, leaves the
// result string in the ResultBuffer and returns a value whose low byte is
// the exit code.
#ifndef RUK_CORE_COMMANDS_H
#define RUK_CORE_COMMANDS_H

#include "platform/types.h"

typedef u16 (*CommandHandler)();

// Invocation and console.
u16 EnvironmentSpace();  // E
u16 ReadCharacter();     // C, I
u16 AnswerYesNo();       // N
u16 ReadString();        // S

// Text and numbers.
u16 PutString();         // Z, ZE
u16 KeyboardBuffer();    // U, UE

// Date and time.

// Screen.
u16 BlankOrBreak();      // B, BE, BR
u16 VideoCommand();      // V, VE, VC

// Disks, files and programs.

// System queries.

[[noreturn]] void FailInvalidCommand();
[[noreturn]] void ShowHelp();

#endif
