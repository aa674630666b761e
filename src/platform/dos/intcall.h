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

// The entries of intcall.S that fill regs and raise the interrupt: the
// registers not given are zero, DS and ES name RUK's own segment; each
// returns AX.
extern "C" {
void regs_clear();
u16 raise_ax(u8 vector, u16 ax);
u16 raise_ax_dx(u8 vector, u16 ax, u16 dx);
u16 raise_ax_bx_cx_dx(u8 vector, u16 ax, u16 bx, u16 cx, u16 dx);
u16 dos_ax(u16 ax);
u16 dos_ax_dx(u16 ax, u16 dx);
u16 dos_ax_dx_bx(u16 ax, u16 dx, u16 bx);
u16 video_ax(u16 ax);
u16 video_ax_bx_cx(u16 ax, u16 bx, u16 cx);
u16 dos_si_di(u16 ax, u16 si, u16 di);
u16 dos_regs();
}

// The same by the names the platform code uses.
#define ENTRY inline __attribute__((always_inline))
ENTRY void InitRegs() { regs_clear(); }  // zeroes regs, DS and ES on RUK's segment
ENTRY u16 Raise(u8 vector, u16 ax) { return raise_ax(vector, ax); }
ENTRY u16 Raise(u8 vector, u16 ax, u16 dx) { return raise_ax_dx(vector, ax, dx); }
ENTRY u16 Raise(u8 vector, u16 ax, u16 bx, u16 cx, u16 dx) { return raise_ax_bx_cx_dx(vector, ax, bx, cx, dx); }
ENTRY u16 Dos(u16 ax) { return dos_ax(ax); }  // interrupt 21h
ENTRY u16 Dos(u16 ax, u16 dx) { return dos_ax_dx(ax, dx); }
ENTRY u16 Dos(u16 ax, u16 dx, u16 bx) { return dos_ax_dx_bx(ax, dx, bx); }
ENTRY u16 Video(u16 ax) { return video_ax(ax); }  // interrupt 10h
ENTRY u16 Video(u16 ax, u16 bx, u16 cx) { return video_ax_bx_cx(ax, bx, cx); }
ENTRY u16 DosSiDi(u16 ax, u16 si, u16 di) { return dos_si_di(ax, si, di); }  // 21h with SI and DI
ENTRY u16 Dos21() { return dos_regs(); }  // 21h with regs as they stand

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
