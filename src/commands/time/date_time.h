// The date and time builder that H uses, and F for a file's date.
#ifndef RUK_COMMANDS_TIME_DATE_TIME_H
#define RUK_COMMANDS_TIME_DATE_TIME_H

#include "platform/types.h"

// The parts of a moment by number: a code chooses part n by its bit n,
// except that 256 chooses the hundredths (128 asks for odd or even), and
// 512 the year in two digits.
enum DatePart { Weekday, Day, Month, Year, Hour, Minute, Second, Hundredths };

// The moment to show: each part by its number (0 Sunday for the weekday),
// the year, which takes a word, apart.
struct Moment {
    u8 part[8];  // part[Year] is not used
    u16 year;
};
extern Moment moment;

// Builds the parts of the moment that code chooses, in the country's
// order, into the result string (E form) or as one number (plain form),
// and returns the exit code.  The prefix text is the quoted argument when
// there is one.  Under /C the result is the packed date instead.
u16 BuildDateTime(u16 code);

// The same for a file's date and time as DOS function 5700h reports them,
// packed as in a directory entry (the date in the high word), with the
// code of F: it has no weekday.
u16 BuildFileDateTime(u32 stamp, u16 code);

// The seconds from now until a time of day written hhmm (H /X).
u16 SecondsUntil(u16 timeOfDay);

#endif
