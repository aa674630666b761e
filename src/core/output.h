// The output services the whole program shares: standard streams, the
// three messages, trace lines, the sound signal and the end of a run.
#ifndef RUK_CORE_OUTPUT_H
#define RUK_CORE_OUTPUT_H

#include "platform/types.h"

enum Message { InvalidCommand, OutOfEnvironmentSpace, UnableToOpenOutputFile };

void WriteStdErr(const void* bytes, u16 count);
void WriteMessage(Message message);
extern const char messages[];  // the first is "Invalid command", ended by "$"
void TraceLine(const char* lead, u16 leadLen);
void SoundSignal();

// Writes the ErrorLevel trace line in trace mode and ends the process.
NO_RETURN void EndRun(u8 exitCode);

#endif
