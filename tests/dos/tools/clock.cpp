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

// Channel 0, low byte then high byte, mode 2, with the count 0 (65536).
static void SetRateGenerator();
#pragma aux SetRateGenerator = \
    "cli" "mov al,34h" "out 43h,al" "xor al,al" "out 40h,al" "out 40h,al" "sti" \
    __modify [__ax]

static void DisableInterrupts();
#pragma aux DisableInterrupts = "cli" __modify __exact []

static void EnableInterrupts();
#pragma aux EnableInterrupts = "sti" __modify __exact []

// Channel 0's counter, latched and read low byte first.
static u16 LatchedCount();
#pragma aux LatchedCount = \
    "xor al,al" "out 43h,al" "in al,40h" "mov ah,al" "in al,40h" "xchg al,ah" \
    __value [__ax]

// The interrupt controller's request register: bit 0, the timer's
// request, is set while a tick waits.
static u8 TimerPending();
#pragma aux TimerPending = "mov al,0Ah" "out 20h,al" "in al,20h" "and al,1" __value [__al]

// The tick count at 0040:006Ch.
static u32 BiosTicks() { return *(volatile u32 __far*)Far(0x40, 0x6C); }

extern "C" int ToolMain() {
    u8 n;
    const u8* word = FirstWord(&n);
    if (n == 2 && word[0] == '/' && (word[1] | 0x20) == 'r') {
        SetRateGenerator();
        return 0;
    }
    DisableInterrupts();
    u16 count = LatchedCount();
    u32 ticks = BiosTicks();
    u8 pending = TimerPending();
    EnableInterrupts();
    // A tick that ended while interrupts were off is not counted yet: the
    // counter has started the next one, high again.
    if (pending && count > 0x8000) ticks++;
    PutLabel();
    PutNumber(ticks);
    Put(' ');
    PutNumber(count == 0 ? 0x10000UL : count);
    return AppendLine() ? 0 : 1;
}
