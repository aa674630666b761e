// The command line of one run: command letters, arguments and switches.
// Positions are offsets in the program prefix; 0 means absent.
#ifndef RUK_CORE_COMMAND_LINE_H
#define RUK_CORE_COMMAND_LINE_H

#include "platform/types.h"

// The switches that set a flag, named by their letter as the help shows
// them; what one means depends on the command (the help's "local
// switches"), and each command says so in a name of its own.  The flags
// lie in three bytes, and each byte's switches are a type of their own.
enum GlobalSwitch : u8 {
    SwitchTL = 0x01,  // /TL or /T-; /T and /TB set both
    SwitchTR = 0x02,  // /TR or /T+
    SwitchU = 0x04,
    SwitchL = 0x08,
    SwitchH = 0x10,
    SwitchR = 0x20,
    SwitchS = 0x40,   // /S, which also carries a number
    SwitchI = 0x80,
};

enum LocalSwitch : u8 {
    SwitchC = 0x01,
    SwitchX = 0x02,   // also set by /E and /Y
    SwitchN = 0x04,
    SwitchM = 0x08,
    SwitchY = 0x10,
    SwitchE = 0x20,   // also set by /Y
    SwitchVAmpersand = 0x40,  // /V&: the name that follows keeps its case
    SwitchK = 0x80,
};

enum OutputSwitch : u8 {
    SwitchO = 0x01,
};

constexpr GlobalSwitch operator|(GlobalSwitch a, GlobalSwitch b) { return (GlobalSwitch)((u8)a | b); }
constexpr LocalSwitch operator|(LocalSwitch a, LocalSwitch b) { return (LocalSwitch)((u8)a | b); }

// The flag bytes of the SwitchState, in their order there.
enum FlagByte : u8 { GlobalFlags, LocalFlags, OutputFlags };

struct SwitchState {
    u8 global = 0;  // GlobalSwitch flags
    u8 local = 0;   // LocalSwitch flags
    u8 output = 0;  // OutputSwitch flags
    u8 sound = 1;
    u8 attribute = 0;  // FFh: /A without a number
    u16 wait = 0;      // /W
    u8 keyBase = 0;    // 10h: enhanced keyboard functions

    // A flag byte by its FlagByte, as the parser's table names it.
    u8& Flags(FlagByte kind) { return reinterpret_cast<u8*>(this)[kind]; }
};
static_assert(__builtin_offsetof(SwitchState, global) == GlobalFlags &&
                  __builtin_offsetof(SwitchState, local) == LocalFlags &&
                  __builtin_offsetof(SwitchState, output) == OutputFlags,
              "the flag bytes begin the SwitchState, in the order of FlagByte");

// The result variable's name until /V names another: the run counter's
// name first, then "RUK=" (start-up overwrites the first three bytes).
extern u8 nameBuffer[4];

struct CommandLine {
    u8 letters[2] = {' ', ' '};
    u8 eModifier = 0;
    u16 quotedPos = 0;
    u16 quotedLen = 0;
    u16 secondPos = 0;
    u16 secondLen = 0;
    u16 firstFilePos = 0;   // X only: words inside the single quotes
    u16 secondFilePos = 0;
    const u8* name = nameBuffer;  // with its closing '='
    u16 nameLen = 4;
    SwitchState sw;
};

extern CommandLine line;
extern u8* prefix;  // RUK's program prefix, from OwnPrefix()

// The program prefix as the commands read it.  On DOS it begins RUK's own
// segment (OwnPrefix gives offset 0), so an offset in it is its address,
// and a constant base spares loading the pointer at every access (the
// build lets code use address 0: -fno-delete-null-pointer-checks).
#ifdef RUK_DOS
#define PREFIX ((u8*)0)
#else
#define PREFIX prefix
#endif

// Whether the command line has one of these switches, and, for the few
// routines that change the flags, setting and clearing them.
inline bool Given(GlobalSwitch s) { return line.sw.global & s; }
inline bool Given(LocalSwitch s) { return line.sw.local & s; }
inline bool Given(OutputSwitch s) { return line.sw.output & s; }
inline void Set(GlobalSwitch s) { line.sw.global |= s; }
inline void Set(LocalSwitch s) { line.sw.local |= s; }
inline void Clear(GlobalSwitch s) { line.sw.global &= (u8)~s; }
inline void Clear(LocalSwitch s) { line.sw.local &= (u8)~s; }

// The parser.
void ParseCommandTail(u16 start);
u16 ParseNumber(u16* pos);
u16 SecondArgumentNumber();
void WValueFromArgument();

#endif
