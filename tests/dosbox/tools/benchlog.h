// What the benchmark tools share: one DOS call, and one line
// "label=numbers" CR LF appended to BENCH.TXT, the label being the first
// word of the command tail.

typedef unsigned char u8;
typedef unsigned short u16;
typedef unsigned long u32;

static u16 Near(const void* p) { return (u16)(u32)p; }

// One DOS call; returns the carry flag and leaves AX and BX in *ax, *bx.
static bool Dos(u16* ax, u16* bx, u16 cx, u16 dx) {
    bool carry;
    u16 a = *ax, b = *bx;
    asm volatile("int $0x21" : "+a"(a), "=@ccc"(carry), "+b"(b), "+c"(cx), "+d"(dx) : : "memory");
    *ax = a;
    *bx = b;
    return carry;
}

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
    const u8* prefix = (const u8*)0;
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
    static const char name[] = "BENCH.TXT";
    u16 ax = 0x3D01, bx = 0;  // open for writing, else create
    if (Dos(&ax, &bx, 0, Near(name))) {
        ax = 0x3C00;
        if (Dos(&ax, &bx, 0, Near(name))) return false;
    }
    u16 handle = ax;
    ax = 0x4202;
    bx = handle;
    Dos(&ax, &bx, 0, 0);
    ax = 0x4000;
    bx = handle;
    bool failed = Dos(&ax, &bx, length, Near(line)) || ax != length;
    ax = 0x3E00;
    bx = handle;
    Dos(&ax, &bx, 0, 0);
    return !failed;
}
