// The date and time builder that H uses, and F for a file's date.
#ifndef RUK_COMMANDS_TIME_DATE_TIME_H
#define RUK_COMMANDS_TIME_DATE_TIME_H

#include "platform/types.h"

// A date as DOS function 2Ah reports it: the full year, month 1 to 12, day
// of the month 1 to 31.
struct CalendarDate {
    u16 year;
    u8 month;
    u8 day;
};

// Builds the components that code selects, in the country's order, into
// the result string (E form) or as one number (plain form), and returns
// the exit code.  The prefix text is the quoted argument when there is one.
// The time components come from packedTime (DOS directory format): the
// builder for F and a file's date.
u16 BuildDateTime(CalendarDate date, u16 code, u16 packedTime);

// The same with the date and the time as DOS functions 2Ah and 2Ch report
// them (DosGetDate: the year high, month, day; DosGetTime: hour, minute,
// second, hundredths from the top byte), for a caller that has read the
// two together.
u16 BuildDateTimeAt(u32 date, u16 code, u32 time);

// One component, with its separator (0: none), appended to the text of the
// E form; in the plain form the first one produced is the result and ends
// the build.
void AppendComponent(u16 value, u8 separator);

// The seconds from now until a time of day written hhmm (H /X).
u16 SecondsUntil(u16 timeOfDay);

#endif
