// KEYLATER: types keys later, for the DOSBox tests of commands that flush
// the keyboard buffer before they wait.  It stays resident on the timer
// tick and puts each key into the BIOS keyboard buffer when its time comes.
//
//   KEYLATER ticks key [ticks key ...]
//
// ticks: timer ticks (18.2 a second) after the previous key, the first
// counted from now; key: the key value, scan code high and character low,
// in decimal or as $ and hexadecimal digits ($011B Esc, $1C0D Enter,
// $3920 space bar, $4900 PgUp).  Up to 16 keys.  Exit code 1 (and nothing
// resident) when the arguments are not such pairs.

#include "dos_tool.h"

// The resident handler and its data (keytick.asm), and the end of the
// tool's memory (startup.asm).
extern "C" {
void key_tick();
extern u32 key_old;
extern u16 key_count, key_next, key_wait;
extern u16 key_table[16][2];
extern u8 bss_end[];
}

// 351Ch: the vector of interrupt 1Ch, as ES:BX.
static u32 DosGetTimerVector();
#pragma aux DosGetTimerVector = \
    "push es" "mov ax,351Ch" "int 21h" "mov dx,es" "mov ax,bx" "pop es" \
    __value [__dx __ax] __modify [__bx]

// 251Ch: interrupt 1Ch to DS:DX.
static void DosSetTimerVector(u16 offset);
#pragma aux DosSetTimerVector = "mov ax,251Ch" "int 21h" __parm [__dx] __modify [__ax]

// 3100h: ends, keeping that many paragraphs resident.
static void DosKeepResident(u16 paragraphs);
#pragma aux DosKeepResident = "mov ax,3100h" "int 21h" __parm [__dx] __aborts

static bool IsSpace(u8 c) { return c == ' ' || c == '\t'; }

// A number in decimal, or hexadecimal after "$"; false when there is none.
static bool Number(u8** p, u16* value) {
    u8* s = *p;
    u16 v = 0;
    bool hex = *s == '$';
    if (hex) s++;
    u8* first = s;
    for (;; s++) {
        u8 c = *s, d;
        if (c >= '0' && c <= '9') d = (u8)(c - '0');
        else if (hex && (c | 0x20) >= 'a' && (c | 0x20) <= 'f') d = (u8)((c | 0x20) - 'a' + 10);
        else break;
        v = (u16)(v * (hex ? 16 : 10) + d);
    }
    if (s == first) return false;
    *p = s;
    *value = v;
    return true;
}

extern "C" int ToolMain() {
    u8* p = program_prefix + 0x81;
    p[program_prefix[0x80]] = 0;
    u16 n = 0;
    for (;;) {
        while (IsSpace(*p)) ++p;
        if (!*p) break;
        if (n == 16 || !Number(&p, &key_table[n][0]) || key_table[n][0] == 0) return 1;
        while (IsSpace(*p)) ++p;
        if (!Number(&p, &key_table[n][1])) return 1;
        n++;
    }
    if (n == 0) return 1;
    key_count = (u16)(n * 4);
    key_wait = key_table[0][0];

    key_old = DosGetTimerVector();  // the handler before this one
    DosSetTimerVector((u16)key_tick);
    // Keep the program up to the end of its data, in paragraphs.
    DosKeepResident((u16)(((u32)Near(bss_end) + 15) >> 4));
}
