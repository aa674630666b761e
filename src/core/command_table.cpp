// The command table: 26 letters, and the help screens for any other.
#include "core/commands.h"
#include "core/startup.h"

static u16 Help() { ShowHelp(); }

// The letters in the table's order, and their handlers in the same order.
static const char commandLetters[] = "BCSIVDMEKFP47AYNQLWHZUR#XT";

static const CommandHandler commandHandlers[] = {
    BlankOrBreak,      // B, BE blank screen; BR break flag
    ReadCharacter,     // C, CE read one character
    ReadString,        // S, SE read a string
    ReadCharacter,     // I, IE key waiting
    VideoCommand,      // V, VE video mode and border; VC cursor
    DosVersions,       // D, DE DOS version; DV DESQview version
    MemorySize,        // M, ME memory
    EnvironmentSpace,  // E, EE environment space left
    DiskSpace,         // K, KE disk free space
    FileInformation,   // F, FE file size or date; FP full path
    PrinterReady,      // P, PE printer
    FourDosWindows,    // 4 4DOS version; 4E Windows
    Coprocessor,       // 7, 7E coprocessor and processor
    AnsiModel,         // A, AE ANSI driver and machine model
    CurrentDirectory,  // Y current directory; YE current or boot drive
    AnswerYesNo,       // N, NE yes or no
    DiskSpace,         // Q, QE disk capacity
    VolumeLabel,       // L, LE volume label
    Reboot,            // W, WE warm or cold restart
    DateAndTime,       // H, HE date and time
    PutString,         // Z put string; ZE standard input
    KeyboardBuffer,    // U, UE keyboard buffer and lock keys
    Arithmetic,        // R arithmetic
    SearchString,      // #, #E in-string search
    ExecuteProgram,    // X, XE program execution
    MovingText,        // T, TE moving text
};
static_assert(sizeof commandHandlers / sizeof *commandHandlers == sizeof commandLetters - 1, "a handler a letter");

CommandHandler LookUpCommand(u8 letter) {
    const char* found = (const char*)__builtin_memchr(commandLetters, letter, sizeof commandLetters - 1);
    return found ? commandHandlers[found - commandLetters] : Help;
}
