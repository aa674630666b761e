// The help screens.
#include "core/commands.h"
#include "platform/platform.h"

// The pages and their pager are still to come; until then the help ends
// the run quietly.
void ShowHelp() { Terminate(0); }
