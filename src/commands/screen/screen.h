// The screen clearing that the B command and the help screens share.
#ifndef RUK_COMMANDS_SCREEN_SCREEN_H
#define RUK_COMMANDS_SCREEN_SCREEN_H

#include "platform/types.h"

// Rows beyond 25, from the BIOS row count; set by every BlankScreen.
extern u8 extraRows;

// The B command: an optional character set (/W), then the whole screen
// cleared in the new attribute, which becomes the /A value of the run.
// Hands back the old attribute, or the number of rows under /X.
u16 BlankScreen();

// Row 24 plus the extra rows, column 79: the bottom right corner.
inline u16 ScreenCorner() { return (u16)((24 + extraRows) << 8 | 79); }

#endif
