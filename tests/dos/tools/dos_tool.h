// What the project's small DOS tools share: the integer names, one DOS
// call, and appending a buffer to a file.

typedef unsigned char u8;
typedef unsigned short u16;
typedef unsigned long u32;

static inline u16 Near(const void* p) { return (u16)(u32)p; }

// One DOS call; returns the carry flag and leaves AX and BX in *ax, *bx.
static inline bool Dos(u16* ax, u16* bx, u16 cx, u16 dx) {
    bool carry;
    u16 a = *ax, b = *bx;
    asm volatile("int $0x21" : "+a"(a), "=@ccc"(carry), "+b"(b), "+c"(cx), "+d"(dx) : : "memory");
    *ax = a;
    *bx = b;
    return carry;
}

// Appends length bytes to the file, creating it when it does not exist;
// false when it cannot be written.
static inline bool AppendToFile(const char* name, const void* data, u16 length) {
    u16 ax = 0x3D01, bx = 0;  // open for writing
    if (Dos(&ax, &bx, 0, Near(name))) {
        ax = 0x3C00;  // create, normal attribute
        if (Dos(&ax, &bx, 0, Near(name))) return false;
    }
    u16 handle = ax;
    ax = 0x4202;  // to the end
    bx = handle;
    bool failed = Dos(&ax, &bx, 0, 0);
    ax = 0x4000;
    bx = handle;
    failed = failed || Dos(&ax, &bx, length, Near(data)) || ax != length;
    ax = 0x3E00;
    bx = handle;
    Dos(&ax, &bx, 0, 0);
    return !failed;
}
