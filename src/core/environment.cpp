// The environment store.  The receiving block belongs to a command
// processor, not to RUK, so it is written only after the block has been
// proved real: a program prefix whose environment has a memory control block.
#include "core/environment.h"

#include "core/command_line.h"
#include "core/commands.h"
#include "core/output.h"
#include "core/result.h"
#include "platform/memory_block.h"
#include "platform/platform.h"
#include "platform/prefix.h"

u8 traceFlag;

// A program prefix begins with INT 20h and names an environment segment
// that has a memory control block.
static bool IsPrefix(u16 segment) {
    if (segment == 0 || PeekWord(segment, Prefix::Exit) != Prefix::ExitInstruction) return false;
    u16 env = PeekWord(segment, Prefix::Environment);
    if (env == 0) return false;
    u8 mark = PeekByte((u16)(env - 1), MemoryBlock::Mark);
    return mark == MemoryBlock::Middle || mark == MemoryBlock::Last;
}

// The command processor running the batch file is the program that started
// RUK: its prefix is named as the parent in RUK's own prefix.  Under
// COMMAND.COM, FreeCOM, 4DOS and DOSBox that is the shell itself.  SvarCOM
// 2023 leaves the kernel's root prefix there, whose environment has no
// memory control block; the Ctrl-Break exit's segment names its resident
// part, whose first 256 bytes are a program prefix.
static u16 ParentPrefix() {
    u16 own = OwnSegment();
    u16 parent = PeekWord(own, Prefix::Parent);
    if (IsPrefix(parent)) return parent;
    parent = PeekWord(own, Prefix::BreakSegment);
    return IsPrefix(parent) ? parent : 0;
}

// SvarCOM's resident part: a prefix followed by four signature words.  It
// reloads the shell's transient part from the file that the word at 1CEh
// points to, inside the environment.
static const u16 svarcomSignature[] = {0x1983, 0x1985, 0x2017, 0x2019};
static const u16 svarcomComspec = 0x1CE;

static bool IsSvarcom(u16 segment) {
    if (!FarEqual(segment, Prefix::Size, svarcomSignature, sizeof svarcomSignature)) return false;
    return IsPrefix(segment);
}

// The primary command processor: the shell with the lowest program prefix
// that is its own parent.  Every COMMAND.COM, FreeCOM and 4DOS names itself
// as its own parent, so from inside COMMAND /C the chain of parents ends at
// the secondary shell; the primary one is found in the chain of memory
// control blocks, where it was loaded first.  DOSBox's shell lies below
// that chain, at the top of the chain of parents.
static inline u16 LowestShell() {
    u16 lowest = 0xFFFF;
    u16 segment = OwnSegment();
    for (u16 steps = 32; steps != 0; steps--) {
        u16 parent = PeekWord(segment, Prefix::Parent);
        if (!IsPrefix(parent)) break;
        if (parent == segment) {
            lowest = segment;
            break;
        }
        segment = parent;
    }
    u16 mcb = DosFirstMemoryBlock();
    for (;;) {
        u8 mark = PeekByte(mcb, MemoryBlock::Mark);
        if (mark != MemoryBlock::Middle && mark != MemoryBlock::Last) break;
        u16 block = (u16)(mcb + 1);
        if (PeekWord(mcb, MemoryBlock::Owner) == block && block < lowest &&
            PeekWord(block, Prefix::Parent) == block && IsPrefix(block))
            lowest = block;
        u16 next = (u16)(block + PeekWord(mcb, MemoryBlock::Size));
        if (mark == MemoryBlock::Last || next < block) break;
        mcb = next;
    }
    return lowest == 0xFFFF ? 0 : lowest;
}

// The interrupt 2Eh vector names the primary COMMAND.COM or 4DOS.  Under
// SvarCOM it names the resident part of the shell that runs now; a
// secondary one was started from its parent's resident part, whose segment
// its prefix keeps as the terminate address's.  In FreeCOM and DOSBox the
// vector leads to no prefix.
static inline u16 PrimaryPrefix() {
    u16 segment = (u16)(DosGetVector(0x2E) >> 16);
    if (!IsPrefix(segment)) return LowestShell();
    for (u16 steps = 8; steps != 0 && IsSvarcom(segment); steps--) {
        u16 outer = PeekWord(segment, Prefix::TerminateSegment);
        if (outer == segment || !IsSvarcom(outer)) break;
        segment = outer;
    }
    return segment;
}

NO_RETURN static void OutOfEnvironment() {
    WriteMessage(OutOfEnvironmentSpace);
    EndRun(0);
}

EnvironmentBlock env;

// The offset of the zero that ends the string at pos.
static inline u16 StringEnd(u16 pos) { return FarFind(env.segment, pos, (u16)(env.capacity - pos), 0); }

// True when the string from pos to its zero at end begins with name.
static bool Begins(u16 pos, u16 end, const void* name, u16 nameLen) {
    if (end - pos < nameLen) return false;
    return FarEqual(env.segment, pos, name, nameLen);
}

// One walk over the strings to the empty one that ends them: the offset of
// the first string that begins with name, or 0xFFFF.  A block with no
// strings has its final zero at offset 0.  On the way it notes where the
// first RUK= string stands and whether the first RUK?= string turns trace
// mode on, so that a store of the default variable in the same block needs
// no walk of its own.
static u16 WalkBlock(const u8* name, u16 nameLen) {
    u16 found = 0xFFFF;
    env.result = 0xFFFF;
    env.trace = 0;
    bool traceSeen = false;
    u16 pos = 0;
    for (;;) {
        if (pos >= env.capacity) OutOfEnvironment();
        u16 end = StringEnd(pos);
        if (end == pos) break;
        if (found == 0xFFFF && Begins(pos, end, name, nameLen)) found = pos;
        if (env.result == 0xFFFF && Begins(pos, end, "RUK=", 4)) env.result = pos;
        if (!traceSeen && Begins(pos, end, "RUK?=", 5)) {
            traceSeen = true;
            // O and N in either case
            env.trace = (PeekWord(env.segment, (u16)(pos + 5)) & 0xDFDF) == Word('N', 'O');
        }
        pos = (u16)(end + 1);
    }
    env.used = pos;
    env.walked = !Given(SwitchM);
    return found;
}

u16 LocateVariable(const u8* name, u16 nameLen) {
    u16 owner = env.owner = Given(SwitchM) ? PrimaryPrefix() : ParentPrefix();
    if (owner == 0) OutOfEnvironment();
    u16 segment = env.segment = PeekWord(owner, Prefix::Environment);
    env.capacity = (u16)(PeekWord((u16)(segment - 1), MemoryBlock::Size) << 4);
    return WalkBlock(name, nameLen);
}

void ForgetWalk() { env.walked = false; }

// SvarCOM finds COMSPEC through a pointer that it sets before each command
// line; a string removed in front of COMSPEC moves its value away from the
// pointer.  After a change, the pointer is set as SvarCOM sets it: to the
// value of the first string that begins with COMSPEC=, or 0 (its fallback).
// The walk that finds it leaves the notes of the block as it is now.
static inline void KeepShellReloadable() {
    if (!IsSvarcom(env.owner)) return;
    static const u8 comspec[] = "COMSPEC=";
    u16 value = WalkBlock(comspec, 8);
    if (value == 0xFFFF) value = 0;
    else value += 8;
    FarWrite(env.owner, svarcomComspec, &value, sizeof value);
}

// Removes the string at offset at: the strings behind it move down and a
// new final zero follows them.
static inline void RemoveString(u16 at) {
    u16 end = StringEnd(at);
    u16 moved = (u16)(env.used - end - 1);
    FarMoveDown(env.segment, at, (u16)(end + 1), moved);
    env.used = (u16)(at + moved);
    PokeByte(env.segment, env.used, 0);
}

// Removes the variable and appends it with the result string; for the E
// command, removes it and counts the free bytes.
static inline u16 Replace(StoreMode mode, u16 at) {
    if (at != 0xFFFF) RemoveString(at);
    if (mode == CommandStore && line.letters[0] == 'E') {
        const LocalSwitch fullSize = SwitchX;
        u16 value = Given(fullSize) ? env.capacity : (u16)(env.capacity - env.used - 1);
        SetResultNumber(value);
        return SaturateExitCode(value);
    }
    // The value ends at a zero byte, as every reader of the block sees it;
    // stored further, its tail would stand as a string of its own or end
    // the block early.
    u8* end = resultStart;
    while (end != resultStart + result.length && *end != 0) end++;
    result.length = (u8)(end - resultStart);
    // An empty result only removes the variable, which needs no room.
    if (result.length == 0) return 0;
    // Room for the string and the final zero behind it, and a byte to spare.
    if (env.capacity - env.used <= line.nameLen + result.length + 2) return 1;
    if (Given(SwitchU | SwitchL)) ApplyCase();
    u16 segment = env.segment;
    u16 pos = env.used;
    FarWrite(segment, pos, line.name, line.nameLen);
    pos = (u16)(pos + line.nameLen);
    FarWrite(segment, pos, resultStart, result.length);
    pos = (u16)(pos + result.length);
    PokeByte(segment, pos, 0);
    PokeByte(segment, (u16)(pos + 1), 0);
#ifdef RUK_PLANT_PAST_END
    // A test build's planted fault, for the memory witness to catch (see
    // tests/dos/CMakeLists.txt): a zero one byte past the block's end.
    PokeByte(segment, env.capacity, 0);
#endif
    if (traceFlag) TraceLine("\rEnvironment: ", 14);
    return 0;
}

u16 StoreVariable(StoreMode mode) {
    u16 at;
    if (mode == CommandStore && env.walked && !Given(SwitchM) && line.name == nameBuffer) {
        // The default variable in the parent's block, which the run counter's
        // walk has seen and nothing has changed since.
        at = env.result;
    } else {
        at = LocateVariable(line.name, line.nameLen);
    }
    if (mode == CommandStore) traceFlag |= env.trace;
    if (mode == CounterCheck) {
        if (at == 0xFFFF) return 0;
        u16 segment = env.segment;
        u16 counter = (u16)(at + line.nameLen);
        u16 value = PeekByte(segment, counter);
        // A counter byte that is the string's zero (an empty value), or one
        // that would wrap to zero, counts as no counter and is not written:
        // a zero there would end the block for every reader.
        if (value == 0 || value == 0xFF) return 0;
        PokeByte(segment, counter, (u8)++value);
        return value;
    }
    env.walked = false;  // the block changes now
    u16 outcome = Replace(mode, at);
    KeepShellReloadable();
    return outcome;
}

u16 EnvironmentSpace() { return StoreVariable(CommandStore); }
