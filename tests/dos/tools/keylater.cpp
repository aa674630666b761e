// KEYLATER: types keys later, for the DOSBox tests of commands that flush
// the keyboard buffer before they wait.  It stays resident on the timer
// tick and puts each key into the BIOS keyboard buffer when its time comes.
//
//   KEYLATER ticks key [ticks key ...]
//
// ticks: timer ticks (18.2 a second) after the previous key, the first
// counted from now; key: the key value, scan code high and character low,
// in decimal or as $ and hexadecimal digits ($011B Esc, $1C0D Enter,
// $3920 space bar, $4900 PgUp).  Up to 16 keys.  The key 0 is Ctrl-Break
// as the BIOS's keyboard handler gives it: the buffer emptied, bit 7 of
// the break flag at 0040:0071h set, interrupt 1Bh called, then the key 0
// put into the buffer.
//
// Only the first KEYLATER stays resident: a later one that finds it on
// interrupt 1Ch hands it its keys (those it has not typed yet are
// dropped) and ends, so that a batch file may run it again and again and
// the memory stays as it is.  KEYLATER without keys stays resident (or
// empties the resident one's list) and types nothing.  Exit code 0, or 1
// (and nothing resident) when the arguments are not such pairs.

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

// The resident KEYLATER that interrupt 1Ch leads to, or 0: a segment
// whose handler is this one's, byte for byte.  Its data lie at the same
// offsets as this one's.
static u16 ResidentCopy(u32 vector) {
    u16 segment = (u16)(vector >> 16);
    u16 own = (u16)((u32)(u8 __far*)program_prefix >> 16);
    if ((u16)vector != (u16)key_tick || segment == own) return 0;
    const u8 __far* theirs = Far(segment, (u16)vector);
    const u8 __far* ours = Far(own, (u16)key_tick);
    for (u16 i = 0; i < 64; ++i)
        if (theirs[i] != ours[i]) return 0;
    return segment;
}

static void DisableInterrupts();
#pragma aux DisableInterrupts = "cli" __modify __exact []

static void EnableInterrupts();
#pragma aux EnableInterrupts = "sti" __modify __exact []

// Gives the resident copy this one's keys, between two ticks.
static void HandOver(u16 segment) {
    DisableInterrupts();
    u8 __far* table = Far(segment, Near(key_table));
    const u8* from = (const u8*)key_table;
    for (u16 i = 0; i < sizeof key_table; ++i) table[i] = from[i];
    *(u16 __far*)Far(segment, Near(&key_count)) = key_count;
    *(u16 __far*)Far(segment, Near(&key_wait)) = key_wait;
    *(u16 __far*)Far(segment, Near(&key_next)) = 0;
    EnableInterrupts();
}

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
    key_count = (u16)(n * 4);
    key_wait = key_table[0][0];

    u32 vector = DosGetTimerVector();
    u16 resident = ResidentCopy(vector);
    if (resident) {
        HandOver(resident);
        return 0;
    }
    key_old = vector;  // the handler before this one
    DosSetTimerVector((u16)key_tick);
    // Keep 1 KB, more than the program up to the end of its data: the
    // memory above it, where the programs that the batch file runs next
    // (and a secondary shell) are loaded, then begins at the same place
    // whatever this build's size.
    u16 paragraphs = (u16)(((u32)Near(bss_end) + 15) >> 4);
    DosKeepResident(paragraphs < 0x40 ? 0x40 : paragraphs);
}
