// For the routines that raise an interrupt: what the code behind it may
// change.  DOS changes only the registers its functions answer in.  A BIOS
// routine, or a resident program hooked into its interrupt, may change any
// register; the routines keep BP themselves, which the compiler's frames
// rest on, and DS and SS, which every interrupt handler gives back.
#ifndef RUK_PLATFORM_DOS_REGISTERS_H
#define RUK_PLATFORM_DOS_REGISTERS_H

#define ANY_REGISTER [__ax __bx __cx __dx __si __di __es]

#endif
