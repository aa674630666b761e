// The help screens: three pages that are also the command reference, and
// between them a pager that is the key reader of the C command.
#include "commands/screen/screen.h"
#include "console/help_packed.h"
#include "console/keys.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/startup.h"
#include "platform/platform.h"
#include "platform/prefix.h"

namespace {

// The text, unpacked into scratch memory when the help is shown.
char* text;

#ifdef RUK_DOS

// The reader of the packed text (tools/helppack describes the format) in
// 8086 instructions, in less than half the bytes of Open Watcom's code for
// the C++ form below, which the simulated PC runs.  DX holds what is left of the
// word being read, from its highest bit, and a 1 bit behind it: when that
// 1 is shifted out, the word is used up and LODSW brings the next one.
// Each bit comes in the carry flag, and RCL shifts it into AX.  STOSB and
// MOVSB write through ES, which the compiled code may have left anywhere.
void UnpackTo(char* out, const u8* packed, const char* end);
#pragma aux UnpackTo =                                                        \
    "        push ds"                                                         \
    "        pop  es"                                                         \
    "        xor  dx,dx"                                                      \
    "piece:  cmp  di,bx"                                                      \
    "        je   done"                                                       \
    "        call bit"                                                        \
    "        mov  cx,7"                                                       \
    "        jc   copy"                                                       \
    "        xor  ax,ax"        /* a character: its 7 bits */                 \
    "        call bits"                                                       \
    "        stosb"                                                           \
    "        jmp  piece"                                                      \
    "copy:   call gamma"        /* a copy: its length less 1, */              \
    "        inc  ax"                                                         \
    "        push ax"                                                         \
    "        call gamma"        /* its distance less 1: the bits above */     \
    "        dec  ax"           /* the low 7 came plus 1, */                  \
    "        call bits"         /* then the low 7 */                          \
    "        inc  ax"                                                         \
    "        pop  cx"                                                         \
    "        push si"                                                         \
    "        mov  si,di"                                                      \
    "        sub  si,ax"                                                      \
    "        rep  movsb"        /* byte by byte: it may overlap its end */    \
    "        pop  si"                                                         \
    "        jmp  piece"                                                      \
    "bit:    shl  dx,1"                                                       \
    "        jnz  bit_done"                                                   \
    "        xchg ax,dx"                                                      \
    "        lodsw"                                                           \
    "        xchg ax,dx"                                                      \
    "        stc"                                                             \
    "        rcl  dx,1"                                                       \
    "bit_done: ret"                                                           \
    "bits:   call bit"          /* CX more bits into AX */                    \
    "        rcl  ax,1"                                                       \
    "        loop bits"                                                       \
    "        ret"                                                             \
    "gamma:  mov  ax,1"         /* a 0 before each bit, then a 1 */           \
    "gamma_bit: call bit"                                                     \
    "        jc   bit_done"                                                   \
    "        call bit"                                                        \
    "        rcl  ax,1"                                                       \
    "        jmp  gamma_bit"                                                  \
    "done:"                                                                   \
    __parm [__di] [__si] [__bx] __modify [__ax __cx __dx __si __di __es]

inline void Unpack() {
    text = ScratchArea();
    UnpackTo(text, helpPacked, text + HelpLength);
}

#else

// The reader of the packed text (tools/helppack describes the format): the
// bits come from 16-bit words, low byte first, each from its highest bit
// down.
const u8* packed;
u16 bits;
u8 bitsLeft;

u16 Bit() {
    if (bitsLeft == 0) {
        bits = Word(packed[1], packed[0]);
        packed += 2;
        bitsLeft = 16;
    }
    bitsLeft--;
    return (u16)(bits >> bitsLeft & 1);
}

// Seven more bits, below those of v.
u16 Low7(u16 v) {
    for (u8 n = 0; n < 7; n++) v = (u16)(v << 1 | Bit());
    return v;
}

// A gamma code: the bits after the leading 1, each behind a 0 bit, up to a
// 1 bit.
u16 Gamma() {
    u16 v = 1;
    while (!Bit()) v = (u16)(v << 1 | Bit());
    return v;
}

// Each piece is a character, or a copy of earlier text: its length, then
// how far back it begins.
inline void Unpack() {
    text = ScratchArea();
    packed = helpPacked;
    bitsLeft = 0;
    char* out = text;
    while (out != text + HelpLength) {
        if (!Bit()) {
            *out++ = (char)Low7(0);
            continue;
        }
        u16 n = (u16)(Gamma() + 1);
        u16 back = (u16)(Low7((u16)(Gamma() - 1)) + 1);
        for (const char* from = out - back; n != 0; n--) *out++ = *from++;
    }
}

#endif

const u8 Enter = '}', Esc = '~', PgUp = 0xAD;

// The keys the pager takes: the space bar (as FFh), Enter, Esc and PgUp.
const u8 pagerKeys[] = {0xFF, Enter, Esc, PgUp};

// One prompt of the pager: the key reader of C, given the prompt and the
// keys where a command's arguments stand, in the tail of the program
// prefix, and its switches: the keys typed ahead are lost (/B), the
// prompt is written through the BIOS in bright white on blue (/A31), the
// wait ends after 15 seconds (/W15) with a countdown (/K), Ctrl-Break is
// kept out and Ctrl-C is a key the list refuses (/C), PgUp counts (/X) and
// no line end follows the key (/N).  The run's own switches stay in force
// (/E, /I, /O), and those set here stay set for the rest of the help.
// Returns the code of the accepted key, or 0 at time-out.  The prompt row
// and everything below it are blanked afterwards in the attribute of the
// help.  The cursor is put at column 0 by the BIOS as well as by the CR,
// which goes into the file when standard output is redirected.
inline u8 HelpPagerStep(u16 prompt) {
    u16 at = Prefix::Tail;
    line.quotedPos = at;
    for (const char* from = text + prompt; *from != '$'; from++) PREFIX[at++] = (u8)*from;
    line.quotedLen = (u16)(at - Prefix::Tail);
    line.secondPos = at;
    line.secondLen = sizeof pagerKeys;
    CopyBytes(PREFIX + at, pagerKeys, sizeof pagerKeys);
    DosFlushKeyboard();
    u8 attribute = line.sw.attribute;
    line.sw.attribute = 0x1F;
    line.sw.wait = 15;
    Set(SwitchN | SwitchX | SwitchC | SwitchK);
    u8 code = (u8)ReadCharacter();
    line.sw.attribute = attribute;
    DosDisplayChar('\r');
    u8 row = High(VideoGetCursor());
    VideoSetCursor(row, 0);
    VideoClearWindow(attribute, Word(row, 0), ScreenCorner());
    return code;
}

void ClearScreen() {
    line.secondLen = 0;  // the help has no second argument
    BlankScreen();
}

// A page of the help and the pager's prompt behind it: the code of the key.
u8 ShowPage(u16 page, u16 prompt) {
    DosDisplayString(text + page);
    return HelpPagerStep(prompt);
}

}  // namespace

void ShowHelp() {
    Unpack();
    for (;;) {
        ClearScreen();
        DosDisplayString(banner);
        u8 code = ShowPage(0, HelpMorePrompt);
        if (code == Esc) break;
        code = ShowPage(HelpPage2, HelpMorePrompt);
        if (code == Esc) break;
        if (code == PgUp) continue;
        code = ShowPage(HelpPage3, HelpLastPrompt);
        if (code == PgUp) continue;
        if (code == Enter) ClearScreen();
        break;
    }
    Terminate(0);
}
