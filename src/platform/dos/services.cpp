// DOS's console, vectors and Ctrl-Break, and the keyboard BIOS, on DOS.
// Each service is one small routine described by its registers.
#include "platform/dos/registers.h"
#include "platform/platform.h"

// 02h: one character to standard output.
static void DisplayChar(u8 c);
#pragma aux DisplayChar = "mov ah,2" "int 21h" __parm [__dl] __modify [__ax]

void DosDisplayChar(u8 c) { DisplayChar(c); }

// 06h, or 0C06h (flush first), with DL = FFh: the zero flag says whether
// a character came.
static u16 DirectInput(u16 function);
#pragma aux DirectInput = \
    "mov dl,0FFh" "int 21h" "mov ah,1" "jnz done" "xor ax,ax" "done:" \
    __parm [__ax] __value [__ax] __modify [__dx]

u16 DosDirectInput(bool flushFirst) { return DirectInput(flushFirst ? 0x0C06 : 0x0600); }

// 09h: a text ended by "$".
static void DisplayString(const char* text);
#pragma aux DisplayString = "mov ah,9" "int 21h" __parm [__dx] __modify [__ax]

void DosDisplayString(const char* text) { DisplayString(text); }

// 0Ah: a line into the buffer, with DOS's editing.
static void BufferedInput(u8* buffer);
#pragma aux BufferedInput = "mov ah,0Ah" "int 21h" __parm [__dx] __modify [__ax]

void DosBufferedInput(u8* buffer) { BufferedInput(buffer); }

// 0Bh: the input status; DOS acts on a pending break on the way.
static void CheckInput();
#pragma aux CheckInput = "mov ah,0Bh" "int 21h" __modify [__ax]

void DosCheckInput() { CheckInput(); }

// 0C00h: the keyboard buffer emptied.
static void FlushKeyboard();
#pragma aux FlushKeyboard = "mov ax,0C00h" "int 21h" __modify [__ax]

void DosFlushKeyboard() { FlushKeyboard(); }

// 4400h: the device information word in DX, 0 when DOS refuses.
static u16 DeviceInfo(u16 handle);
#pragma aux DeviceInfo = \
    "mov ax,4400h" "int 21h" "sbb ax,ax" "not ax" "and ax,dx" \
    __parm [__bx] __value [__ax] __modify [__dx]

u16 DosDeviceInfo(u16 handle) { return DeviceInfo(handle); }

// 4406h on handle 0: AL FFh when a character is ready.
static u8 InputStatus();
#pragma aux InputStatus = "mov ax,4406h" "xor bx,bx" "int 21h" __value [__al] __modify [__ax __bx]

bool DosInputReady() { return InputStatus() != 0; }

// 35h: the vector as ES:BX.
static u32 GetVector(u8 vector);
#pragma aux GetVector = \
    "mov ah,35h" "int 21h" "mov dx,es" "mov ax,bx" \
    __parm [__al] __value [__dx __ax] __modify [__bx __es]

u32 DosGetVector(u8 vector) { return GetVector(vector); }

// 25h: the vector from DS:DX.
static void SetVector(u8 vector, u16 segment, u16 offset);
#pragma aux SetVector = \
    "mov ah,25h" "push ds" "mov ds,cx" "int 21h" "pop ds" \
    __parm [__al] [__cx] [__dx] __modify [__ax]

void DosSetVector(u8 vector, u32 address) { SetVector(vector, (u16)(address >> 16), (u16)address); }

// 3300h and 3301h: the break flag in DL.
static u8 GetBreakFlag();
#pragma aux GetBreakFlag = "mov ax,3300h" "int 21h" __value [__dl] __modify [__ax __dx]

static void SetBreakFlag(u8 flag);
#pragma aux SetBreakFlag = "mov ax,3301h" "int 21h" __parm [__dl] __modify [__ax]

u8 DosGetBreakFlag() { return GetBreakFlag(); }
void DosSetBreakFlag(u8 flag) { SetBreakFlag(flag); }

// The Ctrl-Break handler and its flag, and the Ctrl-C exit (break.asm).
extern "C" void break_handler();
extern "C" volatile u8 break_seen;
extern "C" void ctrl_c_handler();

static u16 CodeSegment();
#pragma aux CodeSegment = "mov ax,cs" __value [__ax] __modify __exact []

u32 BreakHandler() { return (u32)CodeSegment() << 16 | (u16)break_handler; }
bool BreakSeen() { return break_seen != 0; }
u32 CtrlCHandler() { return (u32)CodeSegment() << 16 | (u16)ctrl_c_handler; }

// The keyboard BIOS, interrupt 16h; base 00h for the standard functions,
// 10h for the enhanced ones.
static u16 ReadKey(u8 function);
#pragma aux ReadKey = "push bp" "int 16h" "pop bp" __parm [__ah] __value [__ax] __modify ANY_REGISTER

// 01h or 11h: the zero flag clear when a key waits, AX the key.
static u16 PeekKey(u8 function, u16* key);
#pragma aux PeekKey = \
    "push bx" "push bp" "int 16h" "pop bp" "pop bx" "mov [bx],ax" "mov ax,0" "jz done" "inc ax" "done:" \
    __parm [__ah] [__bx] __value [__ax] __modify ANY_REGISTER

// 05h: AL 0 when the key went in.
static u8 StoreKey(u16 key);
#pragma aux StoreKey = "mov ah,5" "push bp" "int 16h" "pop bp" __parm [__cx] __value [__al] __modify ANY_REGISTER

u16 KeyboardRead(u8 base) { return ReadKey(base); }
bool KeyboardPeek(u8 base, u16* key) { return PeekKey((u8)(base + 1), key) != 0; }
bool KeyboardStore(u16 key) { return StoreKey(key) == 0; }

// Idle time given away: interrupt 28h, then multiplex 1680h.
static void Idle();
#pragma aux Idle = "push bp" "int 28h" "mov ax,1680h" "int 2Fh" "pop bp" __modify ANY_REGISTER

void ReleaseTimeSlice() { Idle(); }
