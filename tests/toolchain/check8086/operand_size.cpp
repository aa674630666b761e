// Plant: the 80386's operand-size prefix on a NOP, which wdis shows as a
// plain "nop": the check goes by the bytes.
static void WideNop();
#pragma aux WideNop = 0x66 0x90 __modify __exact []

extern "C" void Plant() { WideNop(); }
