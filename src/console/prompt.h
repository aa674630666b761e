// Prompts and line ends, on standard output or straight on the screen.
#ifndef RUK_CONSOLE_PROMPT_H
#define RUK_CONSOLE_PROMPT_H

#include "platform/types.h"

void ShowPrompt();
void NewLine();
void ScreenNewLine();
void ScreenEcho(u8 c);

#endif
