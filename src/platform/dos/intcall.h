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

// DOS: 0 on success, else the error code in AX.
inline u16 DosError(const Regs& r) { return (r.flags & CarryFlag) ? r.ax : 0; }

#endif
