// The environment store.  The receiving block belongs to a command
// processor, not to RUK, so it is written only after the block has been
// proved real: a program prefix whose environment has a memory control block.
#include "core/environment.h"

#include "core/command_line.h"
#include "core/output.h"
#include "core/result.h"
#include "platform/platform.h"

u8 traceFlag;

static const u8 traceName[] = {'R', 'U', 'K', '?', '='};

// A program prefix begins with INT 20h (CD 20) and names an environment
// segment that has a memory control block ('M', or 'Z' for the last one).
static bool IsPrefix(u16 segment) {
    if (segment == 0 || PeekWord(segment, 0) != 0x20CD) return false;
    u16 env = PeekWord(segment, 0x2C);
    if (env == 0) return false;
    u8 mark = PeekByte((u16)(env - 1), 0);
    return mark == 'M' || mark == 'Z';
}

// The command processor running the batch file is the program that started
// RUK: its prefix is named by word 16h of RUK's own prefix.  Under real
// COMMAND.COM word 10h (the Ctrl-Break exit's segment) names the same
// prefix; in DOSBox, inside COMMAND /C, only word 16h names the shell that
// runs the batch file.  Word 10h serves when word 16h is no prefix.
static u16 ParentPrefix() {
    u16 own = OwnSegment();
    u16 parent = PeekWord(own, 0x16);
    if (IsPrefix(parent)) return parent;
    parent = PeekWord(own, 0x10);
    return IsPrefix(parent) ? parent : 0;
}

// The primary command processor: the segment of the interrupt 2Eh vector
// when that is a prefix (COMMAND.COM), otherwise the prefix that is its own
// parent at the top of the chain of parents (DOSBox's shell).
static u16 PrimaryPrefix() {
    u16 segment = (u16)(DosGetVector(0x2E) >> 16);
    if (IsPrefix(segment)) return segment;
    segment = OwnSegment();
    for (u8 steps = 0; steps < 32; steps++) {
        u16 parent = PeekWord(segment, 0x16);
        if (!IsPrefix(parent)) return 0;
        if (parent == segment) return segment;
        segment = parent;
    }
    return 0;
}

[[noreturn]] static void OutOfEnvironment() {
    WriteMessage(OutOfEnvironmentSpace);
    EndRun(0);
}

EnvironmentBlock env;

// True when the string from pos to its zero at end begins with name.
static bool Begins(u16 pos, u16 end, const u8* name, u16 nameLen) {
    return end - pos >= nameLen && FarEqual(env.segment, pos, name, nameLen);
}

u16 LocateVariable(const u8* name, u16 nameLen, bool seekTrace) {
    u16 owner = Local(MasterEnv) ? PrimaryPrefix() : ParentPrefix();
    if (owner == 0) OutOfEnvironment();
    u16 segment = env.segment = PeekWord(owner, 0x2C);
    u16 capacity = env.capacity = (u16)(PeekWord((u16)(segment - 1), 3) << 4);
    // One walk over the strings to the empty one that ends them.  A block
    // with no strings has its final zero at offset 0.
    u16 found = 0xFFFF;
    u16 pos = 0;
    for (;;) {
        if (pos >= capacity) OutOfEnvironment();
        if (PeekByte(segment, pos) == 0) break;
        u16 end = FarFind(segment, pos, (u16)(capacity - pos), 0);
        if (found == 0xFFFF && Begins(pos, end, name, nameLen)) found = pos;
        if (seekTrace && Begins(pos, end, traceName, sizeof traceName)) {
            // The first RUK?= string counts.  Its value's first byte lies
            // before the string's zero, itself before the final zero, so
            // reading two bytes stays inside the block.
            u16 value = (u16)(pos + sizeof traceName);
            if (FoldKey(PeekByte(segment, value)) == 'O' && FoldKey(PeekByte(segment, (u16)(value + 1))) == 'N')
                traceFlag = 1;
            seekTrace = false;
        }
        pos = (u16)(end + 1);
    }
    env.used = pos;
    return found;
}

// Removes the string at offset at: the strings behind it move down and a
// new final zero follows them.
static void RemoveString(u16 at) {
    u16 end = FarFind(env.segment, at, (u16)(env.used - at), 0);
    u16 moved = (u16)(env.used - end - 1);
    FarMoveDown(env.segment, at, (u16)(end + 1), moved);
    env.used = (u16)(at + moved);
    PokeByte(env.segment, env.used, 0);
}

u16 StoreVariable(StoreMode mode) {
    u16 at = LocateVariable(line.name, line.nameLen, mode == CommandStore);
    u16 segment = env.segment;
    if (mode == CounterCheck) {
        if (at == 0xFFFF) return 0;
        u16 counter = (u16)(at + line.nameLen);
        u8 value = PeekByte(segment, counter);
        // A counter byte that is the string's zero (an empty value), or one
        // that would wrap to zero, counts as no counter and is not written:
        // a zero there would end the block for every reader.
        if (value == 0 || value == 0xFF) return 0;
        PokeByte(segment, counter, ++value);
        return value;
    }
    if (at != 0xFFFF) RemoveString(at);
    if (mode == CommandStore && line.letters[0] == 'E') {
        u16 value = Local(ExtendedKeys) ? env.capacity : (u16)(env.capacity - env.used - 1);
        SetResultNumber(value);
        return SaturateExitCode(value);
    }
    // The value ends at a zero byte, as every reader of the block sees it;
    // stored further, its tail would stand as a string of its own or end
    // the block early.
    for (u8 i = 0; i < result.length; i++)
        if (resultStart[i] == 0) result.length = i;
    // An empty result only removes the variable, which needs no room.
    if (result.length == 0) return 0;
    if ((s32)env.used + line.nameLen + result.length >= (s32)env.capacity - 2) return 1;
    if (Global(UpperCase | LowerCase)) ApplyCase();
    u16 pos = env.used;
    FarWrite(segment, pos, line.name, line.nameLen);
    pos = (u16)(pos + line.nameLen);
    FarWrite(segment, pos, resultStart, result.length);
    pos = (u16)(pos + result.length);
    PokeByte(segment, pos, 0);
    PokeByte(segment, (u16)(pos + 1), 0);
    if (traceFlag) TraceLine("\rEnvironment: ", 14);
    return 0;
}

u16 EnvironmentSpace() { return StoreVariable(CommandStore); }
