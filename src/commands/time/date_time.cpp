// The date and time as numbers or as text in the country's format: the
// builder behind H and the date form of F.
#include "commands/time/date_time.h"

#include "core/command_line.h"
#include "core/result.h"
#include "platform/platform.h"

Moment moment;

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

// The parts in the order they stand, by date order: the weekday, the date,
// then the time, whose parts stand in the order of their numbers.
static const u8 partOrders[3][4] = {
    {Weekday, Month, Day, Year}, {Weekday, Day, Month, Year}, {Weekday, Year, Month, Day}};

// The text of the E form is built inside the result buffer: each part is
// formatted at its beginning and appended behind room for the longest
// prefix text, which joins the parts in front at the end.  The result
// string then begins where the prefix does.
#define PARTS (result.text + 136)  // a prefix text is under 128 characters

// What /C means to H and to F's date: the date as one number, packed as in
// a directory entry, and the day as the exit code.
static const LocalSwitch packedDate = SwitchC;

u16 BuildDateTime(u16 code) {
    if (Given(packedDate)) {
        SetResultNumber((u16)((moment.year - 1980) << 9 | moment.part[Month] << 5 | moment.part[Day]));
        return moment.part[Day];
    }
    // What DOS leaves unfilled reads back as the initial setting (the
    // builder reads no other field).
    country.dateOrder = 0;
    country.dateSeparator = '-';
    country.timeSeparator = ':';
    u16 countryCode = DosCountryInfo((u8*)&country);
    // An order that DOS should not report counts as month-day-year.
    u16 order = country.dateOrder <= 2 ? country.dateOrder : 0;
    // A one-digit part is filled with a 0 behind a separator, else with a
    // blank (with a 0 under /A); /S fills the date and time with zeros.
    u8 blankFill = line.sw.attribute == 0xFF ? '0' : ' ';
    u8 fill = blankFill;
    const GlobalSwitch dateFormat = SwitchS;  // the /S value orders and separates the date
    if (Given(dateFormat)) {
        u16 v = line.sw.sound;
        if (v & 4) {
            country.dateSeparator = country.timeSeparator = 0;
            fill = '0';
            v -= 4;
        }
        if (v <= 2) order = v;
    }

    // The parts chosen, part n by bit n: the odd/even bit gives way to the
    // hundredths, which come only in the plain form, where they come only
    // when nothing else does.
    u16 chosen = code & 0x7F;
    if (!line.eModifier && (code & 256)) chosen |= 1 << Hundredths;
    if (code & 512) {
        chosen |= 1 << Year;
        moment.year %= 100;  // in two digits
    }
    u8* p = PARTS;
    for (u16 i = 0; i < 8; i++) {
        u16 c = i < 4 ? partOrders[order][i] : i;
        u16 bit = (u16)(1 << c);
        if (!(chosen & bit)) continue;
        u16 value = c == Year ? moment.year : moment.part[c];
        if (!line.eModifier) {  // the first part is the whole result
            SetResultNumber(value);
            if (value >= 1900) value = (u16)(value - 1900);
            return code & 128 ? value & 1 : value;
        }
        // The weekday stands first, filled as at the very start; the
        // date's parts stand after the date separator; the hour after a
        // blank, and minute and second after the time separator once an
        // earlier part of the time stands.
        u8 separator = ' ', pad = fill;
        if (c == Weekday) pad = blankFill;
        else if (c <= Year) separator = country.dateSeparator;
        else if (chosen & (bit - 1) & (1 << Hour | 1 << Minute)) separator = country.timeSeparator;
        if (p == PARTS) {
            if (line.quotedPos == 0) separator = 0;  // the very start
        } else if (separator != 0) {
            *p++ = separator;
        }
        if (separator != 0 && separator != ' ') pad = '0';
        SetResultNumber(value);
        u16 digits = result.length;
        if (digits == 1) *p++ = pad;
        CopyBytes(p, result.text, digits);
        p += digits;
    }
    if (!line.eModifier) return 0;  // nothing chosen
    u8 prefixLength = (u8)line.quotedLen;  // 0 without a quoted argument
    resultStart = PARTS - prefixLength;
    CopyToResult(0, prefixLength);
    result.length = (u8)(result.length + (p - PARTS));
    TrimResult();
    return countryCode;  // whose low byte is the exit code
}

// The date packs (year - 1980) << 9 | month << 5 | day, the time hour << 11
// | minute << 5 | second / 2: each field is taken from the low bits.
u16 BuildFileDateTime(u32 stamp, u16 code) {
    u16 date = (u16)(stamp >> 16), time = (u16)stamp;
    moment.part[Day] = (u8)(date & 31);
    date >>= 5;
    moment.part[Month] = (u8)(date & 15);
    moment.year = (u16)(1980 + (date >> 4));
    moment.part[Second] = (u8)((time & 31) * 2);
    time >>= 5;
    moment.part[Minute] = (u8)(time & 63);
    moment.part[Hour] = (u8)(time >> 6);
    moment.part[Hundredths] = 0;
    return BuildDateTime(code & (u16)~1);
}
