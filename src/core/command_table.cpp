// The command table: 26 letters, and the help screens for any other.
#include "core/commands.h"
#include "core/startup.h"

static u16 Help() { ShowHelp(); }

struct CommandEntry {
    u8 letter;
    CommandHandler handler;
};

static const CommandEntry commandTable[] = {
    {'B', BlankOrBreak},      // B, BE blank screen; BR break flag
    {'C', ReadCharacter},     // C, CE read one character
    {'S', ReadString},        // S, SE read a string
    {'I', ReadCharacter},     // I, IE key waiting
    {'V', VideoCommand},      // V, VE video mode and border; VC cursor
    {'D', DosVersions},       // D, DE DOS version; DV DESQview version
    {'M', MemorySize},        // M, ME memory
    {'E', EnvironmentSpace},  // E, EE environment space left
    {'K', DiskSpace},         // K, KE disk free space
    {'F', FileInformation},   // F, FE file size or date; FP full path
    {'P', PrinterReady},      // P, PE printer
    {'4', FourDosWindows},    // 4 4DOS version; 4E Windows
    {'7', Coprocessor},       // 7, 7E coprocessor and processor
    {'A', AnsiModel},         // A, AE ANSI driver and machine model
    {'Y', CurrentDirectory},  // Y current directory; YE current or boot drive
    {'N', AnswerYesNo},       // N, NE yes or no
    {'Q', DiskSpace},         // Q, QE disk capacity
    {'L', VolumeLabel},       // L, LE volume label
    {'W', Reboot},            // W, WE warm or cold restart
    {'H', DateAndTime},       // H, HE date and time
    {'Z', PutString},         // Z put string; ZE standard input
    {'U', KeyboardBuffer},    // U, UE keyboard buffer and lock keys
    {'R', Arithmetic},        // R arithmetic
    {'#', SearchString},      // #, #E in-string search
    {'X', ExecuteProgram},    // X, XE program execution
    {'T', MovingText},        // T, TE moving text
};

CommandHandler LookUpCommand(u8 letter) {
    for (const CommandEntry& entry : commandTable)
        if (entry.letter == letter) return entry.handler;
    return Help;
}
