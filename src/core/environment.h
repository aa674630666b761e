// The environment store: finds the command processor's environment block and
// changes variables in it, in place.
#ifndef RUK_CORE_ENVIRONMENT_H
#define RUK_CORE_ENVIRONMENT_H

#include "platform/types.h"

struct EnvironmentBlock {
    u16 owner;     // the program prefix that names it
    u16 segment;
    u16 capacity;  // bytes, from the memory control block
    u16 used;      // offset of the final zero
    // What the last walk saw: the first RUK= string (0xFFFF: none), and
    // whether the first RUK?= string turns trace mode on.  walked: it was
    // the parent's block and nothing has changed it since.
    u16 result;
    bool trace;
    bool walked;
};

enum StoreMode { CounterCheck, PlainStore, CommandStore };

extern u8 traceFlag;

// The receiving block, as LocateVariable found it last.
extern EnvironmentBlock env;

// Finds the receiving block and walks it once: the offset of the first
// string that begins with name (its '=' included), or 0xFFFF when none
// does.
u16 LocateVariable(const u8* name, u16 nameLen);
// A program that RUK runs may change the block: the next store walks it
// again.
void ForgetWalk();

u16 StoreVariable(StoreMode mode);

#endif
