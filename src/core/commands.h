// The command handlers.  Each reads the shared CommandLine, leaves the
// result string in the ResultBuffer and returns a value whose low byte is
// the exit code.
#ifndef RUK_CORE_COMMANDS_H
#define RUK_CORE_COMMANDS_H

#include "platform/types.h"

// A handler may change every register: it is called at the end of start-up,
// which keeps nothing across it, and by the few commands built on another.
#ifdef __WATCOMC__
#pragma aux handler __modify [__ax __bx __cx __dx __si __di __es]
#define HANDLER __declspec(__pragma("handler"))
#else
#define HANDLER
#endif

typedef HANDLER u16 (*CommandHandler)();

// Invocation and console.
HANDLER u16 EnvironmentSpace();  // E
HANDLER u16 ReadCharacter();     // C, I
HANDLER u16 AnswerYesNo();       // N
HANDLER u16 ReadString();        // S
HANDLER u16 MovingText();        // T

// Text and numbers.
HANDLER u16 PutString();         // Z, ZE
HANDLER u16 KeyboardBuffer();    // U, UE
HANDLER u16 Arithmetic();        // R
HANDLER u16 SearchString();      // #, #E

// Date and time.
HANDLER u16 DateAndTime();       // H, HE

// Screen.
HANDLER u16 BlankOrBreak();      // B, BE, BR
HANDLER u16 VideoCommand();      // V, VE, VC

// Disks, files and programs.
HANDLER u16 FileInformation();   // F, FE, FP
HANDLER u16 DiskSpace();         // K, KE, Q, QE
HANDLER u16 VolumeLabel();       // L, LE
HANDLER u16 CurrentDirectory();  // Y, YE
HANDLER u16 ExecuteProgram();    // X, XE

// System queries.
HANDLER u16 MemorySize();        // M, ME
HANDLER u16 PrinterReady();      // P, PE
HANDLER u16 DosVersions();       // D, DE; DV
HANDLER u16 FourDosWindows();    // 4; 4E
HANDLER u16 Coprocessor();       // 7, 7E
HANDLER u16 AnsiModel();         // A, AE
HANDLER u16 Reboot();            // W, WE: returns only to report the reset flag

NO_RETURN void FailInvalidCommand();
NO_RETURN void ShowHelp();

#endif
