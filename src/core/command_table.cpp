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
    {'B', NotBuiltYet}, {'C', ReadCharacter}, {'S', ReadString},     {'I', ReadCharacter},
    {'V', NotBuiltYet}, {'D', NotBuiltYet}, {'M', NotBuiltYet},       {'E', EnvironmentSpace},
    {'K', NotBuiltYet}, {'F', NotBuiltYet}, {'P', NotBuiltYet},       {'4', NotBuiltYet},
    {'7', NotBuiltYet}, {'A', NotBuiltYet}, {'Y', NotBuiltYet},       {'N', AnswerYesNo},
    {'Q', NotBuiltYet}, {'L', NotBuiltYet}, {'W', NotBuiltYet},       {'H', NotBuiltYet},
    {'Z', PutString},   {'U', KeyboardBuffer}, {'R', NotBuiltYet},       {'#', NotBuiltYet},
    {'X', NotBuiltYet}, {'T', NotBuiltYet},
};

CommandHandler LookUpCommand(u8 letter) {
    for (const CommandEntry& entry : commandTable)
        if (entry.letter == letter) return entry.handler;
    return Help;
}
