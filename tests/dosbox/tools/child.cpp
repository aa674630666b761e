// CHILD: a program for RUK X to run in the DOSBox tests.  It appends to
// CHILD.TXT what DOS handed it: its command tail (the text between the
// brackets, its length byte, and whether a CR ends it) and the drive, name
// and extension of the two FCBs in its program prefix.  It ends with
// return code 3.

typedef unsigned char u8;
typedef unsigned short u16;
typedef unsigned long u32;

static u16 Near(const void* p) { return (u16)(u32)p; }

// One DOS call; returns the carry flag and leaves AX in *ax.
static bool Dos(u16* ax, u16 bx, u16 cx, u16 dx) {
    bool carry;
    u16 a = *ax;
    asm volatile("int $0x21" : "+a"(a), "=@ccc"(carry), "+b"(bx), "+c"(cx), "+d"(dx) : : "memory");
    *ax = a;
    return carry;
}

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
    const u8* prefix = (const u8*)0;
    u8 n = prefix[0x80];
    PutText("tail=[");
    for (u8 i = 0; i < n && i < 127; i++) Put((char)prefix[0x81 + i]);
    PutText("] length=");
    PutNumber(n);
    PutText(n < 127 && prefix[0x81 + n] == '\r' ? " cr\r\n" : " no-cr\r\n");
    PutFcb("fcb1=[", prefix + 0x5C);
    PutFcb("fcb2=[", prefix + 0x6C);

    static const char name[] = "CHILD.TXT";
    u16 ax = 0x3D01;  // open for writing, else create
    if (Dos(&ax, 0, 0, Near(name))) {
        ax = 0x3C00;
        if (Dos(&ax, 0, 0, Near(name))) return 1;
    }
    u16 handle = ax;
    ax = 0x4202;
    Dos(&ax, handle, 0, 0);
    ax = 0x4000;
    Dos(&ax, handle, length, Near(text));
    ax = 0x3E00;
    Dos(&ax, handle, 0, 0);
    return 3;
}
