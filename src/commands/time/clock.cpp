// H: the date and time, as one number or as text in the country's format,
// after an optional wait for a key, or until a time of day.
#include "commands/time/date_time.h"
#include "console/keys.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"
#include "platform/platform.h"

// Seconds from now until the time of day hhmm, tomorrow when it has passed;
// 0 within the wanted minute itself, which has come.  Waits beyond 18 hours
// are cut to 18 hours.
u16 SecondsUntil(u16 timeOfDay) {
    u32 time = DosGetTime();
    u16 wanted = (u16)((u8)(timeOfDay / 100) * 60 + timeOfDay % 100);
    u16 now = (u16)((u8)(time >> 24) * 60 + (u8)(time >> 16));
    if ((s16)wanted < (s16)now) wanted = (u16)(wanted + 1440);
    u16 minutes = (u16)(wanted - now);
    if (minutes == 0) return 0;
    if (minutes >= 1093) return 64800;
    return (u16)(minutes * 60 - (u8)(time >> 8));
}

// What /X and /C mean to H: the /W value is a time of day (hhmm) to wait
// for, and the date comes packed as in a directory entry.
static const LocalSwitch untilTimeOfDay = SwitchX, packedDate = SwitchC;

u16 DateAndTime() {
    if (line.sw.wait != 0) {
        if (Given(untilTimeOfDay)) line.sw.wait = SecondsUntil(line.sw.wait);
        if (line.sw.wait != 0) {
            // The code is no list of allowed keys for the wait.
            u16 codeLength = line.secondLen;
            line.secondLen = 0;
            ReadCharacter();
            line.secondLen = codeLength;
        }
        line.quotedPos = line.quotedLen = 0;  // it was the prompt, not a prefix
        line.sw.wait = 0;
    }
    // The date and the time of one moment: the date is read again after
    // the time, and both again when midnight came between.
    u8 dayOfWeek;
    u32 date, time;
    do {
        date = DosGetDate(&dayOfWeek);
        time = DosGetTime();
    } while (DosGetDate(&dayOfWeek) != date);

    if (Given(packedDate)) {
        SetResultNumber((u16)(((date >> 16) - 1980) << 9 | (u8)(date >> 8) << 5 | (u8)date));
        return (u8)date;  // the day
    }
    u16 code = SecondArgumentNumber();
    if (code == 0 || (code & 1)) AppendComponent(dayOfWeek, 0);
    return BuildDateTimeAt(date, code, time);
}
