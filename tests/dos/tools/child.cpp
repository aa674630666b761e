// CHILD: a program for RUK X to run in the DOSBox tests.  It appends to
// CHILD.TXT what DOS handed it: its command tail (the text between the
// brackets, its length byte, and whether a CR ends it) and the drive, name
// and extension of the two FCBs in its program prefix.  It ends with
// return code 3.

#include "dos_tool.h"

static char text[400];
static u16 length;

static void Put(char c) { text[length++] = c; }

static void PutText(const char* s) {
    while (*s) Put(*s++);
}

static void PutNumber(u16 n) {
    if (n >= 10) PutNumber((u16)(n / 10));
    Put((char)('0' + n % 10));
}

// drive:name.ext as the FCB holds them, blanks kept.
static void PutFcb(const char* label, const u8* fcb) {
    PutText(label);
    PutNumber(fcb[0]);
    Put(':');
    for (int i = 1; i < 12; i++) {
        if (i == 9) Put('.');
        Put((char)fcb[i]);
    }
    PutText("]\r\n");
}

extern "C" int ToolMain() {
    const u8* prefix = program_prefix;
    u8 n = prefix[0x80];
    PutText("tail=[");
    for (u8 i = 0; i < n && i < 127; i++) Put((char)prefix[0x81 + i]);
    PutText("] length=");
    PutNumber(n);
    PutText(n < 127 && prefix[0x81 + n] == '\r' ? " cr\r\n" : " no-cr\r\n");
    PutFcb("fcb1=[", prefix + 0x5C);
    PutFcb("fcb2=[", prefix + 0x6C);

    return AppendToFile("CHILD.TXT", text, length) ? 3 : 1;
}
