// The date and time as numbers or as text in the country's format: the
// builder behind H and the date form of F.
#include "commands/time/date_time.h"

#include "core/command_line.h"
#include "core/result.h"
#include "platform/platform.h"

// The country setting, laid out as DOS function 3800h fills it.
struct CountryFormat {
    u16 dateOrder;  // 0 month-day-year, 1 day-month-year, 2 year-month-day
    u8 currency[5], thousands[2], decimal[2];
    u8 dateSeparator;  // first character of the separator string; 0: none
    u8 unused;
    u8 timeSeparator;
    u8 rest[20];
};
RUK_CHECK(CountryBuffer, sizeof(CountryFormat) == 34);  // the buffer of function 3800h

static CountryFormat country;

// The text of the E form is built inside the result buffer: the numbers
// are formatted at its beginning, the components appended behind room for
// the longest prefix text, which joins them in front at the end.  The
// result string then begins where the prefix does.
static u8* const components = result.text + 136;  // a prefix text is under 128 characters
static u8 componentsLength;  // at most 22
static bool appended;  // a component came; in the plain form the first ends the build
static bool zeroFill;  // switched on by /S
static u16 exitValue;

void AppendComponent(u16 value, u8 separator) {
    bool first = !appended;
    appended = true;
    if (!line.eModifier) {
        if (first) {
            SetResultNumber(value);
            exitValue = value >= 1900 ? (u16)(value - 1900) : value;
        }
        return;
    }
    u8* p = components + componentsLength;
    if (!first) {
        if (separator != 0) *p++ = separator;
    } else if (line.quotedPos == 0) {
        separator = 0;
    }
    SetResultNumber(value);
    u8 digits = result.length;
    if (digits == 1)
        *p++ = zeroFill || line.sw.attribute == 0xFF || (separator != 0 && separator != ' ') ? '0' : ' ';
    CopyBytes(p, result.text, digits);
    componentsLength = (u8)(p + digits - components);
}

// Components by number: day, month, year, hour, minute, second and
// hundredths.  Each date order is a sequence of three 3-bit numbers, the
// first in the low bits; the time follows the date.
static const u16 componentBits[7] = {2, 4, 8 | 512, 16, 32, 64, 256};
static const u16 dateOrders[3] = {1 | 0 << 3 | 2 << 6, 0 | 1 << 3 | 2 << 6, 2 | 1 << 3 | 0 << 6};
static const u16 timeOrder = 3 | 4 << 3 | 5 << 6 | 6 << 9;

u16 BuildDateTimeAt(u32 date, u16 code, u32 time) {
    // What DOS leaves unfilled reads back as the initial setting (the
    // builder reads no other field).
    country.dateOrder = 0;
    country.dateSeparator = '-';
    country.timeSeparator = ':';
    u16 countryCode = DosCountryInfo((u8*)&country);
    const GlobalSwitch dateFormat = SwitchS;  // the /S value orders and separates the date
    if (Given(dateFormat)) {
        u8 v = line.sw.sound;
        if (v & 4) {
            country.dateSeparator = country.timeSeparator = 0;
            zeroFill = true;
            v = (u8)(v - 4);
        }
        if (v <= 2) country.dateOrder = v;
    }

    u16 year = (u16)(date >> 16);
    u16 values[7];
    values[0] = (u8)date;
    values[1] = (u8)(date >> 8);
    values[2] = code & 512 ? (u16)(year % 100) : year;
    for (u8 c = 6; c >= 3; c--, time >>= 8) values[c] = (u8)time;
    // The hundredths only in the plain form, where they come only when
    // nothing else does.
    if (line.eModifier) code &= (u16)~256;
    // An order that DOS should not report counts as month-day-year.
    u32 sequence = dateOrders[country.dateOrder <= 2 ? country.dateOrder : 0] | (u32)timeOrder << 9;
    for (u8 i = 0; i < 7; i++, sequence >>= 3) {
        u8 c = (u8)(sequence & 7);
        u16 bit = componentBits[c];
        if (!(code & bit)) continue;
        // The hour stands after a blank; minute and second after the time
        // separator once an earlier time component stands.
        AppendComponent(values[c], c < 3                             ? country.dateSeparator
                                   : code & (bit - 1) & (16 | 32) ? country.timeSeparator
                                                                  : ' ');
    }

    // Finish.
    u16 exitCode;
    if (!line.eModifier) {
        exitCode = !appended ? 0 : code & 128 ? exitValue & 1 : exitValue;
    } else {
        u8 prefixLength = (u8)line.quotedLen;  // 0 without a quoted argument
        resultStart = components - prefixLength;
        CopyToResult(0, prefixLength);
        result.length = (u8)(result.length + componentsLength);
        TrimResult();
        exitCode = countryCode;  // whose low byte is the exit code
    }
    componentsLength = 0;
    appended = false;
    zeroFill = false;
    return exitCode;
}

u16 BuildDateTime(CalendarDate date, u16 code, u16 packedTime) {
    u32 time = (u32)(packedTime >> 11) << 24 | (u32)(packedTime >> 5 & 63) << 16 | (u32)(packedTime & 31) << 9;
    return BuildDateTimeAt((u32)date.year << 16 | date.month << 8 | date.day, code, time);
}
