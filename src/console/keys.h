// Keys from the BIOS keyboard: plain and timed reads, the key filter, and
// the one-key answer that C, I, N and the commands built on them run.
#ifndef RUK_CONSOLE_KEYS_H
#define RUK_CONSOLE_KEYS_H

#include "core/commands.h"
#include "platform/types.h"

// A key value: scan code in the high byte, character code in the low one.
// 0000h is both Ctrl-Break and "no key".
u16 PollKey(bool read);
void HookBreak();
void UnhookBreak();
u16 ReadKey();
u16 TimedReadKey();  // 0 at time-out; uses up the /W value

// The filtered code: 0 refused, otherwise the accepted code, which is then
// also the one-character result string.
u8 FilterKey(u16 key);
// ReadCharacter, the C and I commands, is a handler (core/commands.h).

#endif
