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
    u16 hours = timeOfDay / 100;
    u16 wanted = (u16)((u8)hours * 60 + (timeOfDay - hours * 100));
    u16 hourMinute = (u16)(time >> 16);
    u16 now = (u16)(High(hourMinute) * 60 + Low(hourMinute));
    if ((s16)wanted < (s16)now) wanted = (u16)(wanted + 1440);
    u16 minutes = (u16)(wanted - now);
    if (minutes == 0) return 0;
    if (minutes >= 1093) return 64800;
    return (u16)(minutes * 60 - High((u16)time));  // less the seconds of this minute
}

// What /X means to H: the /W value is a time of day (hhmm) to wait for.
static const LocalSwitch untilTimeOfDay = SwitchX;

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
    u32 date, time;
    do {
        date = DosGetDate(&moment.part[Weekday]);
        time = DosGetTime();
    } while (DosGetDate(&moment.part[Weekday]) != date);

    u16 monthDay = (u16)date;
    moment.year = (u16)(date >> 16);
    moment.part[Month] = High(monthDay);
    moment.part[Day] = Low(monthDay);
    u16 hourMinute = (u16)(time >> 16), secondHundredths = (u16)time;
    moment.part[Hour] = High(hourMinute);
    moment.part[Minute] = Low(hourMinute);
    moment.part[Second] = High(secondHundredths);
    moment.part[Hundredths] = Low(secondHundredths);
    u16 code = SecondArgumentNumber();
    return BuildDateTime(code != 0 ? code : 1 << Weekday);  // 0 is the weekday
}
