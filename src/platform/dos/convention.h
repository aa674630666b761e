// The calling convention of the DOS programs, which every source compiled
// for DOS sees first (add_dos_program includes it): arguments in AX, DX, BX
// and CX, as Open Watcom passes them, and a called routine may change AX,
// BX and DX, keeping the rest.  Measured over RUK.COM, this is the set
// that leaves the program smallest: callers keep what they need in CX, SI
// and DI across a call, and short routines need not save the registers
// they work in.  The routines of calls.h and the assembly give their own.
#pragma aux default __modify [__ax __bx __dx]
