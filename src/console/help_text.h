// The help pages as the program writes them, and the pager's prompts: the
// text that tools/helppack packs while the program is built.  The program
// keeps only the packed form (console/help_packed.h, made by helppack), and
// unpacks it when it shows the help.
#ifndef RUK_CONSOLE_HELP_TEXT_H
#define RUK_CONSOLE_HELP_TEXT_H

#include "platform/types.h"

namespace help {

// The pages as function 09h writes them, each ended by its "$"; then the
// pager's two prompts, kept packed with them.
static const char plain[] =
    // page 1
    "  Syntax:  RUK command argument(s) /switches       More Instructions: RUK.DOC\r\n"
    "Purpose          Command Argument(s) Switches Environment ErrorLevel Extended\r\n"
    "---------        ------- ----------- ---[/]-- --(RUK=)--- --(Exit)-- --[E]---\r\n"
    "          --------- String Handling and Screen I/O Commands --------\r\n"
    "Echo             EC   \"prompt\"            ANS  --         --          --\r\n"
    "Get character    C[E][\"prompt\"][chars]    All  ASCII Char ASCII code No Echo\r\n"
    "aNswer yes or no N[E][\"prompt\"][seconds]  All  ASCII Char ASCII code No Echo\r\n"
    "Get string       S[E][\"prompt\"][pattern]  All  String     Length     Echo .\r\n"
    "Put string (Zap) Z   [\"string|&var\"][skip]AWX  String     Length     --\r\n"
    "Standard Input   ZE  [\"prompt\"] [skip]    AWX  String     Length     --\r\n"
    "In String        #[E] \"string\" ['arg']    WX   Position in string    Extract\r\n"
    "Moving Text      T[E] \"filespec\" [chars]  EX   ASCII Char ASCII code No Echo\r\n"
    "Key waiting      I[E][\"prompt\"]           AEX  --Character Waiting-- Get Char\r\n"
    "Keyboard bUffer  U[E][\"chars\"][num][/Wnum]W    [E]Locks   Length     Caps/Num\r\n"
    "   For UE:[num]=test, [/Wnum]=set:16=Scroll Lock, 32=Num Lock, 64=Caps Lock\r\n"
    "'Rithmetic       R [\"+-*/!=&#^~\"] num [/Wnum] AW Result   Result\r\n"
    "Blank Screen     B[E] [New attribute]     AWX  --Old attribute--     HexAttr\r\n"
    "Video mode/bordr V[E] [New mode|color]         --Old mode/color--    Border\r\n"
    "Video Cursor     VC   [Type|Position/X]     X  --Old type/posit--    --\r\n"
    "Date and Time    H[E] [\"prompt\"] code    ACSWX Value      Value      Strng/Ctry\r\n"
    " Code:1=DoW 2=DoM 4=Mon 8=Yr 16=Hr 32=Min 64=Sec 128=odd/even 256=100ths 512=yy\r\n"
    "$"
    // page 2, after a CR
    "\r          --------- Disk and File Commands --------\r\n"
    "File size        F[E] filespec[/Wdiv/X/A] AEWX Bytes/Hex  KB/Wdiv    Kb/10\r\n"
    "File date        F[E] filespec /E/Wcode   ACES Value      Value      Strng/Ctry\r\n"
    "  /E required, /W codes: 2, 4, 8, 16, 32, 64, 512 as for RUK H[E]\r\n"
    "Full Path        FP   filespec                 Fullpath   Length     --\r\n"
    "Disk free space  K[E] [drive] [/Wdiv]     AWX  Kilobytes  KB/10/Wdiv Kb/100\r\n"
    "Disk capacity    Q[E] [drive] [/Wdiv]     AWX  Kilobytes  KB/10/Wdiv Kb/100\r\n"
    "Volume label     L[E] [\"label\"][drive]    AXH  Label      1=yes,0=no Match\r\n"
    "EXEC      X[E] \"d:\\path\\program.ext\" 'args'    Exit[Path] Exit[Drive] Path\r\n"
    "Current dir      Y    [drive]                  Directory  Level:Root=0\r\n"
    "Current drive    YE          (boot drive /X)   Drive      Drive:A=0\r\n"
    "          --------- Memory and System Commands --------\r\n"
    "Environment left E[E] (full size /X)           Bytes      Bytes      Bytes/10\r\n"
    "Memory free/Ext  M[E] (full size /X)     EWdiv Kilobytes  KB/MB/Wdiv Exit/10\r\n"
    "Break Flag       BR [New flag 1=on, 0=off]         Old flag           --\r\n"
    "Printer(PRN)     P[E] [\"prompt\"] [test]   X    1=yes,0=no 1=yes,0=no Init\r\n"
    "DOS Version      D[E]                          Major Vers MajorMinor MinorEnv\r\n"
    "DESQview Version DV                            Major Vers MajorMinor  --\r\n"
    "4DOS Version     4                             Major Vers MajorMinor  --\r\n"
    "Windows          4E                            1=yes,0=no 1=yes,0=no  --\r\n"
    "Coprocessor/CPU  7[E]                          1=yes,0=no 1=yes,0=no CPU Type\r\n"
    "ANSI.SYS/Model   A[E]                          1=yes,0=no 1=yes,0=no PC Model\r\n"
    "Warm/Cold Boot   W[E] [\"prompt\"][arg]          If arg:1=warm, 0=cold ColdBoot\r\n"
    "$"
    // page 3, after a CR
    "\r Surrogates: }=Carriage Return, ~=Escape, Alt-255=Space/Blank.\r\n"
    " GLOBAL SWITCHES: (apply to most commands if appropriate)\r\n"
    "  /H Hex output, /M Master Env, /R Return Code in Environment, /U /L case\r\n"
    "  /B flush key Buffer, /TL/TR/T Trim Left/Right/Both, /V[&]var=, /V- No var\r\n"
    " WINDOWS NT solutions: (see RUK28NEW.DOC) /O for redirected output with >>\r\n"
    "  /V@filespec append the environment variable to the specified file\r\n"
    " LOCAL SWITCHES: (action depends on the command)\r\n"
    "  /A[num] Attribute [\"prompt\"], All bytes [F], ASCII [R] /N No CR\r\n"
    "  /K 10 second timeout Kountdown, /S[n] Sound control/Date format\r\n"
    "  /C suppress Ctrl-Break during input [C,S,N], Compressed date [H,F/E]\r\n"
    "  /E /X EXtended keys or EXtra feature, /W[num] Wait or numerical value\r\n"
    " See RUK.DOC for additional features and BATch programming instructions.\r\n"
    " See RUK28NEW.DOC for new and changed features in Version 2.8.\r\n"
    "$"
    // the pager's prompts: after page 1 and page 2, and after page 3
    "Press Esc to exit, P to Pause - CR, or space bar for --More-- $"
    "Press PgUp to repeat the first screen - Esc, CR, or space bar to exit: $"
;

static const u16 plainLength = sizeof plain - 1;

}  // namespace help

#endif
