// The DOS date and the country setting on the simulated PC.
#include <cstring>

#include "platform/platform.h"
#include "platform/sim/machine.h"

namespace sim {

u8 Machine::DayOfWeek() const {
    // Days since Sunday 31 December 1899, with January and February counted
    // at the end of the year before.
    int y = year, m = month;
    if (m < 3) {
        y--;
        m += 12;
    }
    int days = 365 * y + y / 4 - y / 100 + y / 400 + (153 * (m - 3) + 2) / 5 + day;
    return (u8)((days + 2) % 7);
}

void Machine::SetDate(int y, int m, int d) {
    year = (u16)y;
    month = (u8)m;
    day = (u8)d;
}

}  // namespace sim

using sim::current;

u32 DosGetDate(u8* dayOfWeek) {
    sim::Machine& m = *current;
    m.Poll();
    *dayOfWeek = m.DayOfWeek();
    return (u32)m.year << 16 | (u32)m.month << 8 | m.day;
}

// The layout of DOS 3 and later: date order, currency symbol, thousands,
// decimal, date and time separators (each a string of up to two bytes),
// currency format, digits after the decimal point, time format, case map
// address, data-list separator.
u16 DosCountryInfo(u8* buffer) {
    const sim::Machine::Country& c = current->country;
    if (!c.reported) return 0;
    memset(buffer, 0, 34);
    buffer[0] = (u8)c.dateOrder;
    buffer[1] = (u8)(c.dateOrder >> 8);
    buffer[2] = '$';
    buffer[7] = ',';
    buffer[9] = '.';
    buffer[0x0B] = c.dateSeparator;
    buffer[0x0D] = c.timeSeparator;
    buffer[0x16] = ',';
    return c.code;
}
