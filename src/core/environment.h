// The environment store: finds the command processor's environment block and
// changes variables in it, in place.
#ifndef RUK_CORE_ENVIRONMENT_H
#define RUK_CORE_ENVIRONMENT_H

#include "platform/types.h"

struct EnvironmentBlock {
    u16 segment;
    u16 capacity;  // bytes, from the memory control block
    u16 used;      // offset of the final zero
};

enum StoreMode : u8 { CounterCheck, PlainStore, CommandStore };

extern u8 traceFlag;

// The receiving block, as LocateEnvironment found it last.
extern EnvironmentBlock env;

void LocateEnvironment();

// The offset in env of the string that begins with name (its '='
// included), or 0xFFFF when the block holds none.
u16 FindVariable(const u8* name, u16 nameLen);

u16 StoreVariable(StoreMode mode);
u16 EnvironmentSpace();  // the E command

#endif
