// The command line of one run: command letters, arguments and switches.
// Positions are offsets in the program prefix; 0 means absent.
#ifndef RUK_CORE_COMMAND_LINE_H
#define RUK_CORE_COMMAND_LINE_H

#include "platform/types.h"

// The switches that set a flag, named by their letter as the help shows
// them; what one means depends on the command (the help's "local
// switches"), and each command says so in a name of its own.  The flags
// lie in three bytes, and each byte's switches are a type of their own.
enum GlobalSwitch {
    SwitchTL = 0x01,  // /TL or /T-; /T and /TB set both
    SwitchTR = 0x02,  // /TR or /T+
    SwitchU = 0x04,
    SwitchL = 0x08,
    SwitchH = 0x10,
    SwitchR = 0x20,
    SwitchS = 0x40,   // /S, which also carries a number
    SwitchI = 0x80
};

enum LocalSwitch {
    SwitchC = 0x01,
    SwitchX = 0x02,   // also set by /E and /Y
    SwitchN = 0x04,
    SwitchM = 0x08,
    SwitchY = 0x10,
    SwitchE = 0x20,   // also set by /Y
    SwitchVAmpersand = 0x40,  // /V&: the name that follows keeps its case
    SwitchK = 0x80
};

enum OutputSwitch {
    SwitchO = 0x01
};

inline GlobalSwitch operator|(GlobalSwitch a, GlobalSwitch b) { return (GlobalSwitch)((u8)a | (u8)b); }
inline LocalSwitch operator|(LocalSwitch a, LocalSwitch b) { return (LocalSwitch)((u8)a | (u8)b); }

// The flag bytes of the SwitchState, in their order there.
enum FlagByte { GlobalFlags, LocalFlags, OutputFlags };

struct SwitchState {
    u8 flags[3];       // by FlagByte: GlobalSwitch, LocalSwitch, OutputSwitch flags
    u8 sound;
    u8 attribute;      // FFh: /A without a number
    u16 wait;          // /W
    u8 keyBase;        // 10h: enhanced keyboard functions
};

// The result variable's name until /V names another: the run counter's
// name first, then "RUK=" (start-up overwrites the first three bytes).
extern u8 nameBuffer[4];

struct CommandLine {
    u8 letters[2];
    u8 eModifier;
    u16 quotedPos;
    u16 quotedLen;
    u16 secondPos;
    u16 secondLen;
    u16 firstFilePos;   // X only: words inside the single quotes
    u16 secondFilePos;
    const u8* name;     // with its closing '='
    u16 nameLen;
    SwitchState sw;
};

// As a run starts: no command letters (blanks), no arguments, the name in
// nameBuffer, no flags, /S1 (the bell), no /A and no /W.
#define COMMAND_LINE_AT_START {{' ', ' '}, 0, 0, 0, 0, 0, 0, 0, nameBuffer, 4, {{0, 0, 0}, 1, 0, 0, 0}}

extern CommandLine line;
extern u8* prefix;  // RUK's program prefix, from OwnPrefix()

// The program prefix as the commands read it.  On DOS it begins RUK's own
// segment (OwnPrefix gives offset 0), so an offset in it is its address,
// and a constant base spares loading the pointer at every access.  The base
// is a symbol at offset 0 (platform/dos/startup.asm), not a null pointer,
// from which the compiler would infer that no offset read through it is 0.
#ifdef RUK_DOS
extern "C" u8 program_prefix[256];
#define PREFIX program_prefix
#else
#define PREFIX prefix
#endif

// Whether the command line has one of these switches, and, for the few
// routines that change the flags, setting and clearing them.
inline bool Given(GlobalSwitch s) { return (line.sw.flags[GlobalFlags] & s) != 0; }
inline bool Given(LocalSwitch s) { return (line.sw.flags[LocalFlags] & s) != 0; }
inline bool Given(OutputSwitch s) { return (line.sw.flags[OutputFlags] & s) != 0; }
inline void Set(GlobalSwitch s) { line.sw.flags[GlobalFlags] |= (u8)s; }
inline void Set(LocalSwitch s) { line.sw.flags[LocalFlags] |= (u8)s; }
inline void Clear(GlobalSwitch s) { line.sw.flags[GlobalFlags] &= (u8)~s; }
inline void Clear(LocalSwitch s) { line.sw.flags[LocalFlags] &= (u8)~s; }

// The parser.
void ParseCommandTail(u16 start);
u16 ParseNumber(u16* pos);
u16 SecondArgumentNumber();
void WValueFromArgument();

#endif
