// The command table: 26 letters, and the help screens for any other.
#include "core/commands.h"
#include "core/startup.h"

static HANDLER u16 Help() { ShowHelp(); }

// The handlers of the letters A to Z, in that order; the help screens for
// the three letters that name no command.  #, 4 and 7 are looked up apart.
#define RUK_BY_LETTER(X)                                                       \
    X(AnsiModel)        /* A, AE ANSI driver and machine model */             \
    X(BlankOrBreak)     /* B, BE blank screen; BR break flag */               \
    X(ReadCharacter)    /* C, CE read one character */                        \
    X(DosVersions)      /* D, DE DOS version; DV DESQview version */          \
    X(EnvironmentSpace) /* E, EE environment space left */                    \
    X(FileInformation)  /* F, FE file size or date; FP full path */           \
    X(Help)             /* G */                                               \
    X(DateAndTime)      /* H, HE date and time */                             \
    X(ReadCharacter)    /* I, IE key waiting */                               \
    X(Help)             /* J */                                               \
    X(DiskSpace)        /* K, KE disk free space */                           \
    X(VolumeLabel)      /* L, LE volume label */                              \
    X(MemorySize)       /* M, ME memory */                                    \
    X(AnswerYesNo)      /* N, NE yes or no */                                 \
    X(Help)             /* O */                                               \
    X(PrinterReady)     /* P, PE printer */                                   \
    X(DiskSpace)        /* Q, QE disk capacity */                             \
    X(Arithmetic)       /* R arithmetic */                                    \
    X(ReadString)       /* S, SE read a string */                             \
    X(MovingText)       /* T, TE moving text */                               \
    X(KeyboardBuffer)   /* U, UE keyboard buffer and lock keys */             \
    X(VideoCommand)     /* V, VE video mode and border; VC cursor */          \
    X(Reboot)           /* W, WE warm or cold restart */                      \
    X(ExecuteProgram)   /* X, XE program execution */                         \
    X(CurrentDirectory) /* Y current directory; YE current or boot drive */   \
    X(PutString)        /* Z put string; ZE standard input */

#define RUK_ENTRY(handler) handler,
static const CommandHandler handlersByLetter[] = {RUK_BY_LETTER(RUK_ENTRY)};
RUK_CHECK(HandlerALetter, sizeof handlersByLetter / sizeof *handlersByLetter == 26);

CommandHandler LookUpCommand(u8 letter) {
    u8 index = (u8)(letter - 'A');
    if (index < 26) return handlersByLetter[index];
    if (letter == '#') return SearchString;  // #, #E in-string search
    if (letter == '4') return FourDosWindows;  // 4 4DOS version; 4E Windows
    if (letter == '7') return Coprocessor;  // 7, 7E coprocessor and processor
    return Help;
}
