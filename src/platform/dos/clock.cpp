// The DOS date and time, the country setting, the BIOS tick count and the
// CMOS memory, on DOS.
#include "platform/bios_data.h"
#include "platform/platform.h"

// 2Ah: CX the year, DH the month, DL the day, AL the day of the week.
static u32 GetDate(u8* dayOfWeek);
#pragma aux GetDate = \
    "mov ah,2Ah" "int 21h" "mov [bx],al" "mov ax,dx" "mov dx,cx" \
    __parm [__bx] __value [__dx __ax] __modify [__cx]

u32 DosGetDate(u8* dayOfWeek) { return GetDate(dayOfWeek); }

// 2Ch: CH the hour, CL the minute, DH the second, DL the hundredths.
static u32 GetTime();
#pragma aux GetTime = "mov ah,2Ch" "int 21h" "mov ax,dx" "mov dx,cx" __value [__dx __ax] __modify [__cx]

u32 DosGetTime() { return GetTime(); }

// 3800h: the buffer at DS:DX, the country code in BX; 0 on failure.
static u16 CountryInfo(u8* buffer);
#pragma aux CountryInfo = \
    "mov ax,3800h" "xor bx,bx" "int 21h" "sbb ax,ax" "not ax" "and ax,bx" \
    __parm [__dx] __value [__ax] __modify [__bx]

u16 DosCountryInfo(u8* buffer) { return CountryInfo(buffer); }

// The two words of the tick count with interrupts off, so that the timer
// cannot change it between them; the interrupt flag as it was afterwards.
static u32 Ticks();
#pragma aux Ticks = \
    "mov ax,40h" "mov es,ax" "pushf" "cli" "mov ax,es:[6Ch]" "mov dx,es:[6Eh]" "popf" \
    __value [__dx __ax] __modify [__es]

RUK_CHECK(TicksAt6Ch, BiosData::Segment == 0x40 && BiosData::Ticks == 0x6C);

u32 BiosTicks() { return Ticks(); }

// CMOS locations 18h and 17h through ports 70h and 71h, with interrupts
// off between the choice of a location and its reading.
static u16 CmosWord();
#pragma aux CmosWord = \
    "pushf" "cli" "mov al,18h" "out 70h,al" "in al,71h" "mov ah,al" \
    "mov al,17h" "out 70h,al" "in al,71h" "popf" \
    __value [__ax]

u16 CmosExtendedMemory() { return CmosWord(); }
