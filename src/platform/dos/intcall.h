// The registers of one interrupt call through the glove box (intcall.S).
#ifndef RUK_PLATFORM_DOS_INTCALL_H
#define RUK_PLATFORM_DOS_INTCALL_H

#include "platform/types.h"

struct Regs {
    u16 ax, bx, cx, dx, si, di, bp, ds, es, flags;
};

static const u16 CarryFlag = 0x0001;
static const u16 ZeroFlag = 0x0040;

extern "C" void intcall(u8 vector, const Regs* in, Regs* out);

// Zeroes the registers, with DS and ES naming RUK's own segment.
void InitRegs(Regs* r);

// Raises the interrupt with r and leaves the outcome in r.
inline void Interrupt(u8 vector, Regs* r) { intcall(vector, r, r); }

// Raises an interrupt with AX, BX, CX and DX (DS and ES on RUK's segment,
// the rest zero) and returns what the handler left, in one shared record.
Regs& Raise(u8 vector, u16 ax, u16 bx = 0, u16 cx = 0, u16 dx = 0);
inline Regs& Dos(u16 ax, u16 dx = 0) { return Raise(0x21, ax, 0, 0, dx); }

inline u16 Near(const void* p) { return (u16)(u32)p; }

// DOS: 0 on success, else the error code in AX.
inline u16 DosError(const Regs& r) { return (r.flags & CarryFlag) ? r.ax : 0; }

#endif
