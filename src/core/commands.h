// The command handlers.  Each reads the shared CommandLine, leaves the
// result string in the ResultBuffer and returns a value whose low byte is
// the exit code.
#ifndef RUK_CORE_COMMANDS_H
#define RUK_CORE_COMMANDS_H

#include "platform/types.h"

typedef u16 (*CommandHandler)();

// Invocation and console.
u16 EnvironmentSpace();  // E
u16 ReadCharacter();     // C, I
u16 AnswerYesNo();       // N
u16 ReadString();        // S
u16 MovingText();        // T

// Text and numbers.
u16 PutString();         // Z, ZE
u16 KeyboardBuffer();    // U, UE
u16 Arithmetic();        // R
u16 SearchString();      // #, #E

// Date and time.
u16 DateAndTime();       // H, HE

// Screen.
u16 BlankOrBreak();      // B, BE, BR
u16 VideoCommand();      // V, VE, VC

// Disks, files and programs.
u16 FileInformation();   // F, FE, FP
u16 DiskSpace();         // K, KE, Q, QE
u16 VolumeLabel();       // L, LE
u16 CurrentDirectory();  // Y, YE
u16 ExecuteProgram();    // X, XE

// System queries.
u16 MemorySize();        // M, ME
u16 PrinterReady();      // P, PE
u16 DosVersions();       // D, DE; DV
u16 FourDosWindows();    // 4; 4E
u16 Coprocessor();       // 7, 7E
u16 AnsiModel();         // A, AE
u16 Reboot();            // W, WE: returns only to report the reset flag

NO_RETURN void FailInvalidCommand();
NO_RETURN void ShowHelp();

#endif
