// The DOS date and the country setting.
#include "platform/dos/intcall.h"
#include "platform/platform.h"

u32 DosGetDate(u8* dayOfWeek) {
    Regs& r = Dos(0x2A00);
    *dayOfWeek = Low(r.ax);
    return (u32)r.cx << 16 | r.dx;
}

u16 DosCountryInfo(u8* buffer) {
    Regs& r = Dos(0x3800, Near(buffer));  // BX goes in as 0
    return (r.flags & CarryFlag) ? 0 : r.bx;
}
