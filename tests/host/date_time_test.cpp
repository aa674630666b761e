// H and HE: the date and time as a number or as text in the country's
// format, the waits before it, and the builder that F shares.
#include <gtest/gtest.h>

#include "commands/time/date_time.h"
#include "core/command_line.h"
#include "core/result.h"
#include "platform/sim/keys.h"
#include "sim_test.h"

namespace {

// Saturday 21 December 2024 at 09:05:03.27; month-day-year with "-" and
// ":", country 1, unless a case changes it.
void ExampleMoment(sim::Machine& m) {
    m.SetDate(2024, 12, 21);
    m.SetTime(9, 5, 3, 27);
}

// What a case's machine holds: the date, the time and the country setting.
enum class Setting {
    Example,          // the example moment and country
    MayFifth,         // Sunday 5 May 2024, so that each date component has one digit
    DayFirstDots,     // day-month-year, "." for both separators, country 358
    YearFirstSlash,   // year-month-day, "/" and ":", country 81
    NoCountryReport,  // a DOS that fills nothing in: the initial setting, country 0
    NoDateSeparator,  // empty date separator string, country 44
    UnknownOrder,     // a date order DOS should not report (7)
};

void Arrange(sim::Machine& m, Setting setting) {
    ExampleMoment(m);
    switch (setting) {
        case Setting::Example: break;
        case Setting::MayFifth: m.SetDate(2024, 5, 5); break;
        case Setting::DayFirstDots: m.country = {true, 1, '.', '.', 358}; break;
        case Setting::YearFirstSlash: m.country = {true, 2, '/', ':', 81}; break;
        case Setting::NoCountryReport: m.country.reported = false; break;
        case Setting::NoDateSeparator: m.country = {true, 0, 0, ':', 44}; break;
        case Setting::UnknownOrder: m.country.dateOrder = 7; break;
    }
}

// One run of H or HE: the value of RUK and the exit code it leaves.
struct FormCase {
    const char* name;
    Setting setting;
    std::string args;
    std::string result;
    int exitCode;
};

TEST(DateTime, NumberAndTextForms) {
    using S = Setting;
    // The longest prefix text a command tail can hold, with the longest text
    // of components behind it.
    const std::string longPrefix(113, 'p');
    const std::string longest = "HE \"" + longPrefix + "\" 127 /H";
    ASSERT_EQ(1 + longest.size(), 126u) << "a blank and the arguments fill the command tail";
    const FormCase cases[] = {
        // the plain form: one component as a number, which is the exit code too
        {"weekday when no code", S::Example, "H", "6", 6},
        {"weekday for code 0", S::Example, "H 0", "6", 6},
        {"weekday", S::Example, "H 1", "6", 6},
        {"day of month", S::Example, "H 2", "21", 21},
        {"month before day and year", S::Example, "H 14", "12", 12},
        {"month before day", S::Example, "H 6", "12", 12},
        {"year", S::Example, "H 8", "2024", 124},
        {"year even", S::Example, "H 136", "2024", 0},
        {"weekday even", S::Example, "H 137", "6", 0},
        {"day odd", S::Example, "H 130", "21", 1},
        {"two-digit year", S::Example, "H 512", "24", 24},
        {"two-digit year, year bit too", S::Example, "H 520", "24", 24},
        {"hour", S::Example, "H 16", "9", 9},
        {"minute", S::Example, "H 32", "5", 5},
        {"second", S::Example, "H 64", "3", 3},
        {"hour before minute and second", S::Example, "H 112", "9", 9},
        {"hundredths", S::Example, "H 256", "27", 27},
        {"hundredths only when nothing else", S::Example, "H 258", "21", 21},
        {"hundredths odd", S::Example, "H 384", "27", 1},
        {"odd/even alone", S::Example, "H 128", "<absent>", 0},
        {"no component bit", S::Example, "H 1024", "<absent>", 0},
        {"year in hex", S::Example, "H 8 /H", "7E8", 124},
        {"code in hex", S::Example, "H $E", "12", 12},
        {"packed date", S::Example, "H /C", "22933", 21},
        {"packed date in hex", S::Example, "H /C /H", "5995", 21},
        {"packed date under HE", S::Example, "HE 126 /C /S4", "22933", 21},

        // the text form: components in the country's format, exit code the country
        {"text weekday when no code", S::Example, "HE", " 6", 1},
        {"text weekday for code 0", S::Example, "HE 0", " 6", 1},
        {"text date", S::Example, "HE 14", "12-21-2024", 1},
        {"text weekday and date", S::Example, "HE 15", " 6-12-21-2024", 1},
        {"text weekday and date, /A", S::Example, "HE 15 /A", "06-12-21-2024", 1},
        {"text date and time", S::Example, "HE 126", "12-21-2024  9:05:03", 1},
        {"/S4: no separators, zeros", S::Example, "HE 126 /S4", "12212024 090503", 1},
        {"/S1: day first", S::Example, "HE 126 /S1", "21-12-2024  9:05:03", 1},
        {"/S5: day first, no separators", S::Example, "HE 126 /S5", "21122024 090503", 1},
        {"/S2: year first, two digits", S::Example, "HE 518 /S2", "24-12-21", 1},
        {"/S3: the country's order", S::Example, "HE 14 /S3", "12-21-2024", 1},
        {"/S8: the country's order", S::Example, "HE 14 /S8", "12-21-2024", 1},
        {"text time", S::Example, "HE 112", " 9:05:03", 1},
        {"text time, /A", S::Example, "HE 112 /A", "09:05:03", 1},
        {"text time, /TL", S::Example, "HE 112 /TL", "9:05:03", 1},
        {"prefix ending in a blank", S::Example, "HE \"At \" 112", "At  9:05:03", 1},
        {"prefix without a blank", S::Example, "HE \"At\" 112", "At 9:05:03", 1},
        {"/T: inner blanks stay", S::Example, "HE \"At \" 112 /T", "At  9:05:03", 1},
        {"minute and second", S::Example, "HE 96", " 5:03", 1},
        {"hour and second", S::Example, "HE 80", " 9:03", 1},
        {"text second", S::Example, "HE 64", " 3", 1},
        {"text date in hex", S::Example, "HE 14 /H", " C-15-7E8", 1},
        {"text odd/even alone", S::Example, "HE 128", "<absent>", 1},
        {"no hundredths in text", S::Example, "HE 256", "<absent>", 1},
        {"prefix alone", S::Example, "HE \"Now\" 256", "Now", 1},
        {"empty prefix", S::Example, "HE \"\" 14", "12-21-2024", 1},
        {"digits under /U", S::Example, "HE 14 /U", "12-21-2024", 1},
        {"prefix under /U", S::Example, "HE \"a b\" 2 /U", "A\xFF" "B21", 1},
        {"longest text", S::Example, longest, longPrefix + " 6-0C-15-7E8  9:05:03", 1},

        // one-digit components
        {"one-digit day and month", S::MayFifth, "HE 14", " 5-05-2024", 1},
        {"one-digit, empty prefix", S::MayFifth, "HE \"\" 14", "05-05-2024", 1},
        {"one-digit, /A", S::MayFifth, "HE 14 /A", "05-05-2024", 1},
        {"one-digit, /A0", S::MayFifth, "HE 14 /A0", "05-05-2024", 1},
        {"one-digit, /S4", S::MayFifth, "HE 14 /S4", "05052024", 1},
        {"one-digit, /S2", S::MayFifth, "HE 518 /S2", "24-05-05", 1},
        {"text weekday Sunday", S::MayFifth, "HE 1", " 0", 1},
        {"weekday Sunday", S::MayFifth, "H", "0", 0},

        // the country's settings
        {"day first with dots", S::DayFirstDots, "HE 126", "21.12.2024  9.05.03", 102},
        {"day first in a day-first country", S::DayFirstDots, "H 6", "21", 21},
        {"/S: month first, dots kept", S::DayFirstDots, "HE 126 /S", "12.21.2024  9.05.03", 102},
        {"year first with slashes", S::YearFirstSlash, "HE 126", "2024/12/21  9:05:03", 81},
        {"/S7: country order, no separators", S::YearFirstSlash, "HE 126 /S7", "20241221 090503", 81},
        {"year first in a year-first country", S::YearFirstSlash, "H 14", "2024", 124},
        {"no country report", S::NoCountryReport, "HE 126", "12-21-2024  9:05:03", 0},
        {"year, no country report", S::NoCountryReport, "H 8", "2024", 124},
        {"empty date separator", S::NoDateSeparator, "HE 14", "12212024", 44},
        {"unknown date order", S::UnknownOrder, "HE 14", "12-21-2024", 1},
    };
    sim::Config config = Quiet();
    config.environmentSize = 1024;  // room for the longest text
    for (const FormCase& c : cases) {
        sim::Machine m(config);
        Arrange(m, c.setting);
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.name << " (RUK " << c.args << ")";
        EXPECT_EQ(Var(m), c.result) << c.name << " (RUK " << c.args << ")";
    }
}

TEST(DateTime, SecondsUntil) {
    struct Until {
        int hour, minute, second;
        u16 timeOfDay;
        u16 seconds;
    };
    const Until cases[] = {
        {9, 5, 3, 1730, 30297},
        {9, 5, 3, 800, 64800},   // tomorrow, beyond 18 hours
        {9, 5, 3, 906, 57},
        {9, 5, 3, 905, 0},       // that minute has come
        {9, 5, 0, 905, 0},
        {9, 5, 3, 904, 64800},   // a minute ago: tomorrow
        {23, 59, 30, 0, 30},     // midnight
        {9, 5, 3, 2599, 63237},  // hours and minutes used as they stand
        {0, 0, 0, 1812, 65520},  // 1092 minutes still fit
        {0, 0, 0, 1813, 64800},
    };
    for (const Until& c : cases) {
        sim::Machine m(Quiet());
        m.Prepare(" H");
        m.SetTime(c.hour, c.minute, c.second, 0);
        u16 seconds = 0;
        ASSERT_TRUE(m.Call([&] { seconds = SecondsUntil(c.timeOfDay); }));
        EXPECT_EQ(seconds, c.seconds) << c.hour << ":" << c.minute << ":" << c.second << " until " << c.timeOfDay;
    }
}

// A wait before the reading, for a key (/W seconds) or until a time of day
// (/W hhmm /X): the value of RUK is the date and time after it.
TEST(DateTime, Waits) {
    struct WaitCase {
        const char* name;
        double keyAt;  // seconds into the run; 0: no key
        char key;
        const char* args;
        int exitCode;
        const char* result;
        const char* out;  // what standard output receives; nullptr: not looked at
    };
    const WaitCase cases[] = {
        // The code is no list of allowed keys; the key is echoed and the
        // prompt shown.
        {"a key ends the wait", 2.5, 'x', "H \"Wait \" 64 /W10", 5, "5", "Wait x"},
        // The prompt is no prefix text.
        {"a time-out ends the wait", 0, 0, "HE \"Wait \" 112 /W3", 1, " 9:05:06", "Wait "},
        {"the key when the plain form has nothing", 1, 'q', "H 128 /W5", 0, "Q", nullptr},
        {"/W65535: a look for a waiting key, and the E form", 0, 0, "H 14 /W65535", 1, "12-21-2024", nullptr},
        {"/W without a number: no wait", 0, 0, "HE \"At \" 112 /W", 1, "At  9:05:03", nullptr},
        {"until the next minute", 0, 0, "HE \"Until 9:06 \" 112 /W906 /X", 1, " 9:06:00", "Until 9:06 "},
        // Tomorrow morning is more than 18 hours away: the wait is cut to
        // 18 hours, and the date moves on at midnight.
        {"at most 18 hours", 0, 0, "HE 126 /W800 /X", 1, "12-22-2024  3:05:03", nullptr},
        {"within the wanted minute: no wait", 0, 0, "HE \"Until 9:05 \" 112 /W905 /X", 1, " 9:05:03", ""},
        {"a key ends the wait for a time", 60, 'a', "HE 112 /W1730 /X", 1, " 9:06:03", nullptr},
    };
    for (const WaitCase& c : cases) {
        sim::Machine m(Quiet());
        ExampleMoment(m);
        if (c.keyAt) m.PressAfter(c.keyAt, sim::KeyOf((u8)c.key));
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.name << " (RUK " << c.args << ")";
        EXPECT_EQ(Var(m), c.result) << c.name << " (RUK " << c.args << ")";
        if (c.out) {
            EXPECT_EQ(m.out, c.out) << c.name << " (RUK " << c.args << ")";
        }
    }
}

// Midnight between the readings of the date and of the time: the date and
// time are taken again, so they belong to one moment.
TEST(DateTime, MidnightBetweenDateAndTime) {
    sim::Machine m(Quiet());
    m.SetDate(2024, 12, 31);
    m.SetTime(23, 59, 59, 99);
    m.pollStep = 6000;
    EXPECT_EQ(m.Run("HE 126"), 1);
    EXPECT_EQ(Var(m), " 1-01-2025  0:00:00");
}

TEST(DateTime, DayOfWeekFollowsTheDate) {
    struct Day {
        int year, month, day;
        const char* weekday;
    };
    const Day days[] = {{2024, 12, 21, "6"}, {2024, 12, 22, "0"}, {2024, 2, 29, "4"}, {2000, 1, 1, "6"},
                        {1980, 1, 1, "2"},   {2099, 12, 31, "4"}, {2100, 3, 1, "1"}};
    for (const Day& d : days) {
        sim::Machine m(Quiet());
        m.SetDate(d.year, d.month, d.day);
        m.Run("H");
        EXPECT_EQ(Var(m), d.weekday) << d.year << "-" << d.month << "-" << d.day;
    }
}

// F hands a file's date and packed time to the builder.
TEST(DateTime, FileTime) {
    struct FileCase {
        const char* tail;
        u16 code;
        const char* result;
        int exitCode;
    };
    const FileCase cases[] = {
        {"FE \"\"", 126, "06-15-1999 13:45:58", 1},
        {"FE", 112, "13:45:58", 1},
        {"FE", 14, " 6-15-1999", 1},
        {"F", 2, "15", 15},
        {"F", 8, "1999", 99},
        {"F", 64, "58", 58},
        {"F", 256, "0", 0},
    };
    for (const FileCase& c : cases) {
        sim::Machine m(Quiet());
        m.Prepare(std::string(" ") + c.tail);
        u16 exitCode = 0;
        ASSERT_TRUE(m.Call([&] {
            line.letters[0] = 'F';
            line.eModifier = c.tail[1] == 'E';
            ParseCommandTail(0x83 + (c.tail[1] == 'E'));
            exitCode = BuildFileDateTime((u32)(19 << 9 | 6 << 5 | 15) << 16 | (13 << 11 | 45 << 5 | 29), c.code);
        }));
        EXPECT_EQ(exitCode & 0xFF, c.exitCode) << c.tail << " " << c.code;
        EXPECT_EQ(std::string((const char*)resultStart, result.length), c.result) << c.tail << " " << c.code;
    }
}

}  // namespace
