// The DOS date and time and the BIOS tick count, out of line on DOS
// (calls.h gives the rest of the clock).
#include "platform/platform.h"

// 2Ah: CX the year, DH the month, DL the day, AL the day of the week.
static u32 GetDate(u8* dayOfWeek);
#pragma aux GetDate = \
    "mov ah,2Ah" "int 21h" "mov [bx],al" "mov ax,dx" "mov dx,cx" \
    __parm [__bx] __value [__dx __ax] __modify __exact [__ax __cx __dx]

u32 DosGetDate(u8* dayOfWeek) { return GetDate(dayOfWeek); }

// 2Ch: CH the hour, CL the minute, DH the second, DL the hundredths.
static u32 GetTime();
#pragma aux GetTime = \
    "mov ah,2Ch" "int 21h" "mov ax,dx" "mov dx,cx" __value [__dx __ax] __modify __exact [__ax __cx __dx]

u32 DosGetTime() { return GetTime(); }

// The two words of the tick count with interrupts off, so that the timer
// cannot change it between them; the interrupt flag as it was afterwards.
static u32 Ticks();
#pragma aux Ticks = \
    "mov ax,40h" "mov es,ax" "pushf" "cli" "mov ax,es:[6Ch]" "mov dx,es:[6Eh]" "popf" \
    __value [__dx __ax] __modify __exact [__ax __dx __es]

RUK_CHECK(TicksAt6Ch, BiosData::Segment == 0x40 && BiosData::Ticks == 0x6C);

u32 BiosTicks() { return Ticks(); }
