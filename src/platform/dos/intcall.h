// The registers of the interrupt calls through intcall (intcall.S).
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

// The entries of intcall.S, which fill regs, raise the interrupt and return
// AX.  The registers not given are zero, DS and ES name RUK's segment.
//
// The calls are made from inline assembly, so that the compiler passes
// each argument as the 16-bit register that the entry reads (a constant in
// three bytes, where a call of a function would load the whole 32-bit
// register), and knows that the entry changes no register but AX.  Each is
// a 16-bit near call (callw), as the build makes every call of compiled
// code.
#define ENTRY inline __attribute__((always_inline))
#define INTCALL_CLOBBERS "cc", "memory"

// A call of the entry with its first argument in AX, or AL (as LOAD says),
// and the rest as the constraints after it name.  The compiler loads a
// constant into a register as the whole 32-bit one (6 bytes), so a
// constant first argument is loaded by the call's own 16-bit or 8-bit move.
#define INTCALL(entry, load, first, ...)                                                   \
    ({                                                                                        \
        u16 ax_;                                                                              \
        if (__builtin_constant_p(first))                                                      \
            asm volatile(load "\n\tcallw " entry                                             \
                         : "=a"(ax_) : [a_] "i"(first) __VA_ARGS__ : INTCALL_CLOBBERS);               \
        else                                                                                  \
            asm volatile("callw " entry : "=a"(ax_) : "0"((u16)(first)) __VA_ARGS__ : INTCALL_CLOBBERS); \
        ax_;                                                                                  \
    })
// The same with a second argument in DX, which a constant gets the same way.
#define INTCALL_DX(entry, load, first, dx, ...)                                            \
    ({                                                                                        \
        u16 ax_, dx_;                                                                         \
        if (!__builtin_constant_p(dx))                                                        \
            ax_ = INTCALL(entry, load, first, , "d"(dx) __VA_ARGS__);                      \
        else if (__builtin_constant_p(first))                                                 \
            asm volatile(load "\n\tmovw %[d_], %%dx\n\tcallw " entry                          \
                         : "=a"(ax_), "=d"(dx_) : [a_] "i"(first), [d_] "i"(dx) __VA_ARGS__ \
                         : INTCALL_CLOBBERS);                                                            \
        else                                                                                  \
            asm volatile("movw %[d_], %%dx\n\tcallw " entry                                   \
                         : "=a"(ax_), "=d"(dx_) : "0"((u16)(first)), [d_] "i"(dx) __VA_ARGS__ \
                         : INTCALL_CLOBBERS);                                                            \
        (void)dx_;                                                                            \
        ax_;                                                                                  \
    })

// Zeroes regs, DS and ES on RUK's segment.
ENTRY void InitRegs() { asm volatile("callw regs_clear" : : : INTCALL_CLOBBERS); }

// Raises the interrupt with the registers in regs, leaves the outcome there
// and returns AX.
ENTRY u16 IntCall(u8 vector) { return INTCALL("intcall", "movb %[a_], %%al", vector); }

ENTRY u16 Raise(u8 vector, u16 ax) { return INTCALL_DX("raise_ax", "movb %[a_], %%al", vector, ax); }
ENTRY u16 Raise(u8 vector, u16 ax, u16 dx) {
    return INTCALL_DX("raise_ax_dx", "movb %[a_], %%al", vector, ax, , "c"(dx));
}
ENTRY u16 Raise(u8 vector, u16 ax, u16 bx, u16 cx, u16 dx) {
    return INTCALL_DX("raise_ax_bx_cx_dx", "movb %[a_], %%al", vector, ax, , "c"(bx), "S"(cx), "D"(dx));
}
// Interrupt 21h.
ENTRY u16 Dos(u16 ax) { return INTCALL("dos_ax", "movw %[a_], %%ax", ax); }
ENTRY u16 Dos(u16 ax, u16 dx) { return INTCALL_DX("dos_ax_dx", "movw %[a_], %%ax", ax, dx); }
ENTRY u16 Dos(u16 ax, u16 dx, u16 bx) { return INTCALL_DX("dos_ax_dx_bx", "movw %[a_], %%ax", ax, dx, , "c"(bx)); }
// Interrupt 21h with SI and DI.
ENTRY u16 DosSiDi(u16 ax, u16 si, u16 di) { return INTCALL("dos_si_di", "movw %[a_], %%ax", ax, , "S"(si), "D"(di)); }
// Interrupt 21h with regs as they stand.
ENTRY u16 Dos21() {
    u16 ax;
    asm volatile("callw dos_regs" : "=a"(ax) : : INTCALL_CLOBBERS);
    return ax;
}
// Interrupt 10h.
ENTRY u16 Video(u16 ax) { return INTCALL("video_ax", "movw %[a_], %%ax", ax); }
ENTRY u16 Video(u16 ax, u16 bx, u16 cx) { return INTCALL_DX("video_ax_bx_cx", "movw %[a_], %%ax", ax, bx, , "c"(cx)); }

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
