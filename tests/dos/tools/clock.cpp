// CLOCK: the time base of the DOS clock, read finely, for the benchmark's
// timings.  The DOS clock counts the timer's ticks (18.2 a second, the
// count at 0040:006Ch); the timer's channel 0 counts down the 65536
// periods of 1/1193182 s that make one tick.
//
//   CLOCK /R     puts channel 0 into mode 2, the rate generator, with the
//                same count of 65536: the ticks come as often as before,
//                and the counter runs down once per tick (the BIOS's
//                mode 3 runs it down twice), so that it tells how much of
//                the tick has passed.  Run it once, before the readings.
//   CLOCK label  appends "label=ticks count" to BENCH.TXT: the tick count
//                and channel 0's counter (65536 down to 1), read together.
//
// Exit code 0, or 1 when BENCH.TXT cannot be written.

#include "benchlog.h"

void Out(u16 port, u8 value);
#pragma aux Out = "out dx,al" __parm [__dx] [__al]
u8 In(u16 port);
#pragma aux In = "in al,dx" __parm [__dx] __value [__al]
void DisableInterrupts();
#pragma aux DisableInterrupts = "cli"
void EnableInterrupts();
#pragma aux EnableInterrupts = "sti"

// The BIOS's tick count at 0040:006Ch.
static u32 BiosTicks() { return *(volatile u32 __far*)0x0040006CUL; }

extern "C" int ToolMain() {
    u8 n;
    const u8* word = FirstWord(&n);
    if (n == 2 && word[0] == '/' && (word[1] | 0x20) == 'r') {
        DisableInterrupts();
        Out(0x43, 0x34);  // channel 0, low byte then high byte, mode 2
        Out(0x40, 0);
        Out(0x40, 0);     // 0 stands for 65536
        EnableInterrupts();
        return 0;
    }
    u16 count;
    u8 pending;
    DisableInterrupts();
    Out(0x43, 0x00);  // latch channel 0
    count = In(0x40);
    count |= (u16)(In(0x40) << 8);
    u32 ticks = BiosTicks();
    Out(0x20, 0x0A);  // the interrupt controller's request register
    pending = In(0x20) & 1;
    EnableInterrupts();
    // A tick that ended while interrupts were off is not counted yet: the
    // counter has started the next one, high again.
    if (pending && count > 0x8000) ticks++;
    PutLabel();
    PutNumber(ticks);
    Put(' ');
    PutNumber(count == 0 ? 0x10000 : count);
    return AppendLine() ? 0 : 1;
}
