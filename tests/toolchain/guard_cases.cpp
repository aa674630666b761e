// Code that 16-bit near calls would break, one case a build (-DCASE_...),
// and code that they do not: the cases of the check in the DOS programs'
// assembler (tools/near16).  Entry calls the case as a program would, so
// that a link with link-time optimisation keeps it; noipa keeps the
// optimiser from rewriting the function's arguments.
#include "platform/types.h"

#define KEEP __attribute__((noipa, used))

#if defined(CASE_FOURTH_ARGUMENT)
KEEP u16 Sum(u16 a, u16 b, u16 c, u16 d) { return (u16)(a + b + c + d); }
extern "C" u16 Entry() { return Sum(1, 2, 3, 4); }
#elif defined(CASE_VARIADIC)
KEEP u16 Second(u16, ...);
KEEP u16 Second(u16 n, ...) {
    __builtin_va_list list;
    __builtin_va_start(list, n);
    u16 v = (u16)__builtin_va_arg(list, unsigned);
    __builtin_va_end(list);
    return v;
}
extern "C" u16 Entry() { return Second(1, 2u); }
#elif defined(CASE_STRUCTURE)
struct Quad {
    u32 a, b, c, d;
};
KEEP u32 Last(Quad q) { return q.d; }
extern "C" u32 Entry() { return Last(Quad{1, 2, 3, 4}); }
#elif defined(CASE_RETURN_ADDRESS)
KEEP void* Caller() { return __builtin_return_address(0); }
extern "C" void* Entry() { return Caller(); }
#elif defined(CASE_FAR_CALL)
KEEP void Far() { asm volatile("lcallw $0xF000, $0xFFF0"); }
extern "C" void Entry() { Far(); }
#elif defined(CASE_CALL_IN_ASM)
KEEP void Near() { asm volatile("call 0x100"); }
extern "C" void Entry() { Near(); }
#else
// Three arguments, all in registers; an unused fourth is never read; a
// structure of up to 12 bytes comes in registers; a call through a pointer.
struct Triple {
    u32 a, b, c;
};
KEEP u16 Three(u16 a, u16 b, u16 c) { return (u16)(a + b + c); }
KEEP u16 Unused(u16 a, u16 b, u16 c, u16) { return (u16)(a + b + c); }
KEEP u32 Middle(Triple t) { return t.b; }
u16 (*volatile through)(u16, u16, u16) = Three;
extern "C" u32 Entry() { return Three(1, 2, 3) + Unused(1, 2, 3, 4) + Middle(Triple{1, 2, 3}) + through(4, 5, 6); }
#endif
