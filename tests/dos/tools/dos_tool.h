// What the project's small DOS tools share: the integer names, the DOS
// file calls, and appending a buffer to a file.  Each DOS call is one
// routine described by its registers; the tools are built by Open Watcom
// (small model: CS = DS = SS, near pointers of 16 bits).

typedef unsigned char u8;
typedef unsigned short u16;
typedef unsigned long u32;

// The program prefix, at offset 0 of the tool's segment (startup.asm): a
// symbol rather than a null pointer, from which the compiler would infer
// that no offset read through it is 0.
extern "C" u8 program_prefix[256];

inline u16 Near(const void* p) { return (u16)p; }

// A far address, segment:offset.
inline u8 __far* Far(u16 segment, u16 offset) { return (u8 __far*)((u32)segment << 16 | offset); }

// 3D01h: a handle for writing, or FFFFh when DOS refuses.
u16 DosOpenForWriting(const char* name);
#pragma aux DosOpenForWriting = \
    "mov ax,3D01h" "int 21h" "jnc done" "mov ax,0FFFFh" "done:" \
    __parm [__dx] __value [__ax]

// 3Ch with the normal attribute: a handle, or FFFFh when DOS refuses.
u16 DosCreate(const char* name);
#pragma aux DosCreate = \
    "mov ah,3Ch" "xor cx,cx" "int 21h" "jnc done" "mov ax,0FFFFh" "done:" \
    __parm [__dx] __value [__ax] __modify [__cx]

// 4202h, to the end of the file: false when DOS refuses.
bool DosSeekToEnd(u16 handle);
#pragma aux DosSeekToEnd = \
    "mov ax,4202h" "xor cx,cx" "xor dx,dx" "int 21h" "mov al,0" "jc done" "inc ax" "done:" \
    __parm [__bx] __value [__al] __modify [__ax __cx __dx]

// 40h: true when DOS wrote every byte.
bool DosWriteAll(u16 handle, const void* data, u16 length);
#pragma aux DosWriteAll = \
    "mov ah,40h" "int 21h" "jc failed" "cmp ax,cx" "mov al,1" "je done" "failed:" "mov al,0" "done:" \
    __parm [__bx] [__dx] [__cx] __value [__al] __modify [__ax]

// 3Eh.
void DosClose(u16 handle);
#pragma aux DosClose = "mov ah,3Eh" "int 21h" __parm [__bx] __modify [__ax]

// Appends length bytes to the file, creating it when it does not exist;
// false when it cannot be written.
inline bool AppendToFile(const char* name, const void* data, u16 length) {
    u16 handle = DosOpenForWriting(name);
    if (handle == 0xFFFF) {
        handle = DosCreate(name);
        if (handle == 0xFFFF) return false;
    }
    bool written = DosSeekToEnd(handle) && DosWriteAll(handle, data, length);
    DosClose(handle);
    return written;
}
