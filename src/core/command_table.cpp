// The command table: 26 letters, and the help screens for any other.
#include "core/commands.h"
#include "core/startup.h"

// Commands still to be built give up like a command that cannot be used.
static u16 NotBuiltYet() { FailInvalidCommand(); }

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
    {'D', NotBuiltYet},       // D, DE DOS version; DV DESQview version
    {'M', NotBuiltYet},       // M, ME memory
    {'E', EnvironmentSpace},  // E, EE environment space left
    {'K', NotBuiltYet},       // K, KE disk free space
    {'F', NotBuiltYet},       // F, FE file size or date; FP full path
    {'P', NotBuiltYet},       // P, PE printer
    {'4', NotBuiltYet},       // 4 4DOS version; 4E Windows
    {'7', NotBuiltYet},       // 7, 7E coprocessor and processor
    {'A', NotBuiltYet},       // A, AE ANSI driver and machine model
    {'Y', NotBuiltYet},       // Y current directory; YE current or boot drive
    {'N', AnswerYesNo},       // N, NE yes or no
    {'Q', NotBuiltYet},       // Q, QE disk capacity
    {'L', NotBuiltYet},       // L, LE volume label
    {'W', NotBuiltYet},       // W, WE warm or cold restart
    {'H', NotBuiltYet},       // H, HE date and time
    {'Z', PutString},         // Z put string; ZE standard input
    {'U', KeyboardBuffer},    // U, UE keyboard buffer and lock keys
    {'R', NotBuiltYet},       // R arithmetic
    {'#', NotBuiltYet},       // #, #E in-string search
    {'X', NotBuiltYet},       // X, XE program execution
    {'T', NotBuiltYet},       // T, TE moving text
};

CommandHandler LookUpCommand(u8 letter) {
    for (const CommandEntry& entry : commandTable)
        if (entry.letter == letter) return entry.handler;
    return Help;
}
