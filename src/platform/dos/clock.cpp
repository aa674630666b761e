// The DOS date and the country setting.
#include "platform/dos/intcall.h"
#include "platform/platform.h"

u32 DosGetDate(u8* dayOfWeek) {
    *dayOfWeek = Low(Dos(0x2A00));
    return CxDx();
}

u16 DosCountryInfo(u8* buffer) {
    Dos(0x3800, Near(buffer));  // BX goes in as 0
    return (regs.flags & CarryFlag) ? 0 : regs.bx;
}
