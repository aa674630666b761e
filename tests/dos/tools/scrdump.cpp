// SCRDUMP: appends what the text screen shows to a file, for the DOSBox
// tests.  Messages and trace lines go to standard error, which DOS cannot
// redirect; they reach the screen, and this tool brings them back as text.
//
//   SCRDUMP FILE         every row of the screen, trailing blanks trimmed,
//                        trailing empty rows dropped, CR LF line ends
//   SCRDUMP /A row FILE  one row (counted from 0) as runs of one attribute:
//                        {1F}text{07}more, trailing blank cells in
//                        attribute 07h dropped
//
// The file is created when it does not exist.  Exit code 0, or 1 when the
// file cannot be written.

#include "dos_tool.h"

// Copies count bytes from segment:offset into our own segment.
static void FarCopy(void* to, u16 segment, u16 offset, u16 count);
#pragma aux FarCopy = \
    "push ds" "pop es" "push ds" "mov ds,dx" "cld" "rep movsb" "pop ds" \
    __parm [__di] [__dx] [__si] [__cx] __modify __exact [__di __si __cx __es]

static u8 PeekByte(u16 segment, u16 offset) {
    u8 b;
    FarCopy(&b, segment, offset, 1);
    return b;
}

static u16 PeekWord(u16 segment, u16 offset) {
    u16 w;
    FarCopy(&w, segment, offset, 2);
    return w;
}

static const u16 MaxCells = 8000;  // 132 columns by 60 rows fit
static u16 cells[MaxCells];
static char text[60 * (132 + 2)];
static u16 length;

static void Put(char c) { text[length++] = c; }

static const char hexDigits[] = "0123456789ABCDEF";

static bool IsSpace(u8 c) { return c == ' ' || c == '\t'; }

extern "C" int ToolMain() {
    // The command tail: length at 80h, text from 81h ended by CR.
    u8* tail = program_prefix + 0x81;
    u8* end = tail + program_prefix[0x80];
    *end = 0;
    u8* p = tail;
    while (IsSpace(*p)) ++p;

    bool oneRow = false;
    u16 wanted = 0;
    if (p[0] == '/' && (p[1] == 'A' || p[1] == 'a')) {
        oneRow = true;
        p += 2;
        while (IsSpace(*p)) ++p;
        while (*p >= '0' && *p <= '9') wanted = (u16)(wanted * 10 + (*p++ - '0'));
        while (IsSpace(*p)) ++p;
    }
    char* name = (char*)p;
    while (*p && !IsSpace(*p)) ++p;
    *p = 0;
    if (!*name) return 1;

    // The BIOS data area gives the screen's shape and the page on view.
    u16 columns = PeekWord(0x40, 0x4A);
    u16 rows = (u16)(PeekByte(0x40, 0x84) + 1);
    if (columns == 0 || columns > 132) columns = 80;
    if (rows < 25 || rows > 60) rows = 25;
    u16 pageStart = PeekWord(0x40, 0x4E);
    FarCopy(cells, 0xB800, pageStart, (u16)(rows * columns * 2));

    if (oneRow) {
        if (wanted >= rows) return 1;
        const u16* row = cells + wanted * columns;
        u16 n = columns;
        while (n > 0 && row[n - 1] == 0x0720) --n;
        u16 current = 0x100;  // no attribute yet
        for (u16 i = 0; i < n; ++i) {
            u8 c = (u8)row[i];
            u8 a = (u8)(row[i] >> 8);
            if (a != current) {
                Put('{');
                Put(hexDigits[a >> 4]);
                Put(hexDigits[a & 15]);
                Put('}');
                current = a;
            }
            Put(c ? (char)c : ' ');
        }
        Put('\r');
        Put('\n');
    } else {
        u16 lastRow = rows;
        u16 marks[64];  // text length after each row
        for (u16 r = 0; r < rows; ++r) {
            const u16* row = cells + r * columns;
            u16 n = columns;
            while (n > 0 && ((u8)row[n - 1] == ' ' || (u8)row[n - 1] == 0)) --n;
            for (u16 i = 0; i < n; ++i) Put((u8)row[i] ? (char)(u8)row[i] : ' ');
            Put('\r');
            Put('\n');
            marks[r] = length;
            if (n) lastRow = r;
        }
        length = lastRow == rows ? 0 : marks[lastRow];
    }

    return AppendToFile(name, text, length) ? 0 : 1;
}
