// The command line of one run: command letters, arguments and switches.
// Positions are offsets in the program prefix; 0 means absent.
#ifndef RUK_CORE_COMMAND_LINE_H
#define RUK_CORE_COMMAND_LINE_H

#include "platform/types.h"

enum GlobalFlag : u8 {
    TrimLeft = 0x01,
    TrimRight = 0x02,
    UpperCase = 0x04,    // /U
    LowerCase = 0x08,    // /L
    HexOutput = 0x10,    // /H
    ReturnCode = 0x20,   // /R
    SoundGiven = 0x40,   // /S
    RestartWait = 0x80,  // /I
};

enum LocalFlag : u8 {
    BreakAllowed = 0x01,  // cleared by /C
    ExtendedKeys = 0x02,  // /X, also set by /E and /Y
    NoNewLine = 0x04,     // /N
    MasterEnv = 0x08,     // /M
    KeepText = 0x10,      // /Y
    SpecialKeys = 0x20,   // /E, also set by /Y
    KeepNameCase = 0x40,  // /V&
    Countdown = 0x80,     // /K
};

enum OutputFlag : u8 {
    EchoOnScreen = 0x01,  // /O
};

struct SwitchState {
    u8 global = 0;
    u8 local = BreakAllowed;
    u8 output = 0;
    u8 sound = 1;
    u8 attribute = 0;  // FFh: /A without a number
    u16 wait = 0;      // /W
    u8 keyBase = 0;    // 10h: enhanced keyboard functions
};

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

inline bool Global(u8 flag) { return line.sw.global & flag; }
inline bool Local(u8 flag) { return line.sw.local & flag; }

// The parser.
void ParseCommandTail(u16 start);
u16 ParseNumber(u16* pos);
u16 SecondArgumentNumber();
void WValueFromArgument();

#endif
