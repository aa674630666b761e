// The registers of the interrupt calls through the glove box (intcall.S).
#ifndef RUK_PLATFORM_DOS_INTCALL_H
#define RUK_PLATFORM_DOS_INTCALL_H

#include "platform/types.h"

struct Regs {
    u16 ax, bx, cx, dx, si, di, bp, ds, es, flags;
};

static const u16 CarryFlag = 0x0001;
static const u16 ZeroFlag = 0x0040;

// The one record of every call: what goes in, and what the handler left.
extern Regs regs;

// Raises the interrupt with the registers in regs, leaves the outcome there
// and returns AX.
extern "C" u16 intcall(u8 vector);

// Zeroes regs, with DS and ES naming RUK's own segment.
void InitRegs();

// Raise an interrupt with AX, BX, CX and DX as given (DS and ES on RUK's
// segment, the rest zero), through regs, and return AX.
u16 Raise(u8 vector, u16 ax);
u16 Raise(u8 vector, u16 ax, u16 dx);
u16 Raise(u8 vector, u16 ax, u16 bx, u16 cx, u16 dx);
u16 Dos(u16 ax);  // interrupt 21h
u16 Dos(u16 ax, u16 dx);
u16 Dos(u16 ax, u16 dx, u16 bx);
u16 Video(u16 ax);  // interrupt 10h
u16 Video(u16 ax, u16 bx, u16 cx);
u16 DosSiDi(u16 ax, u16 si, u16 di);  // interrupt 21h with SI and DI
u16 Dos21();  // interrupt 21h with regs as they stand

inline u16 Near(const void* p) { return (u16)(u32)p; }

// CX and DX, which stand in that order in regs, as one double word: DX
// high, or (CxDx) CX high.
inline u32 DxCx() {
    u32 v;
    __builtin_memcpy(&v, &regs.cx, sizeof v);
    return v;
}
inline u32 CxDx() { return DxCx() << 16 | DxCx() >> 16; }

// DOS: 0 on success, else the error code in AX.
inline u16 DosError() { return (regs.flags & CarryFlag) ? regs.ax : 0; }

#endif
