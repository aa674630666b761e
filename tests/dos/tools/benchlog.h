// What the benchmark tools share: one line "label=numbers" CR LF appended
// to BENCH.TXT, the label being the first word of the command tail.

#include "dos_tool.h"

static char line[160];
static u16 length;

static void Put(char c) {
    if (length < sizeof line) line[length++] = c;
}

static void PutNumber(u32 n) {
    if (n >= 10) PutNumber(n / 10);
    Put((char)('0' + n % 10));
}

// The first word of the command tail, or 0 when the tail has none.
static const u8* FirstWord(u8* wordLength) {
    const u8* prefix = program_prefix;
    u8 n = prefix[0x80] < 127 ? prefix[0x80] : 127;
    u8 i = 0;
    while (i < n && prefix[0x81 + i] == ' ') i++;
    u8 start = i;
    while (i < n && prefix[0x81 + i] != ' ' && prefix[0x81 + i] != '\r') i++;
    *wordLength = (u8)(i - start);
    return i > start ? prefix + 0x81 + start : 0;
}

static void PutLabel() {
    u8 n;
    const u8* word = FirstWord(&n);
    for (u8 i = 0; i < n; i++) Put((char)word[i]);
    Put('=');
}

// Ends the line and appends it; false when the file cannot be written.
static bool AppendLine() {
    Put('\r');
    Put('\n');
    return AppendToFile("BENCH.TXT", line, length);
}
