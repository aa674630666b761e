// What the project's small DOS tools share: the integer names, the DOS
// calls they make, and appending a buffer to a file.  Built with Open
// Watcom as 8086 code; each call is an inline routine described by its
// registers.

typedef unsigned char u8;
typedef unsigned short u16;
typedef unsigned long u32;

// Open for writing (3D01h), or create (3Ch) with the normal attribute:
// the handle, or FFFFh when DOS refuses.
u16 DosOpenForWriting(const char* name);
#pragma aux DosOpenForWriting = \
    "mov ax,3D01h" "int 21h" "jnc opened" "mov ax,0FFFFh" "opened:" \
    __parm [__dx] __value [__ax]
u16 DosCreate(const char* name);
#pragma aux DosCreate = \
    "mov ah,3Ch" "xor cx,cx" "int 21h" "jnc created" "mov ax,0FFFFh" "created:" \
    __parm [__dx] __value [__ax] __modify [__cx]
// To the end of the file (4202h); false when DOS refuses.
bool DosSeekEnd(u16 handle);
#pragma aux DosSeekEnd = \
    "mov ax,4202h" "xor cx,cx" "xor dx,dx" "int 21h" "mov al,0" "jc refused" "inc al" "refused:" \
    __parm [__bx] __value [__al] __modify [__ax __cx __dx]
// Writes (40h): the bytes written, or FFFFh when DOS refuses.
u16 DosWrite(u16 handle, const void* data, u16 length);
#pragma aux DosWrite = \
    "mov ah,40h" "int 21h" "jnc wrote" "mov ax,0FFFFh" "wrote:" \
    __parm [__bx] [__dx] [__cx] __value [__ax]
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
    bool written = DosSeekEnd(handle) && DosWrite(handle, data, length) == length;
    DosClose(handle);
    return written;
}
