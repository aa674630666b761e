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

void CheckAt(const std::vector<RunCase>& cases, void (*setUp)(sim::Machine&) = nullptr) {
    for (const RunCase& c : cases) {
        sim::Machine m(Quiet());
        ExampleMoment(m);
        if (setUp) setUp(m);
        Check(m, c);
    }
}

TEST(DateTime, PlainForm) {
    CheckAt({
        {"H", "6", 6},
        {"H 0", "6", 6},
        {"H 1", "6", 6},
        {"H 2", "21", 21},
        {"H 14", "12", 12},  // the month comes first in order 0
        {"H 6", "12", 12},
        {"H 8", "2024", 124},
        {"H 136", "2024", 0},
        {"H 137", "6", 0},  // the day of week, even
        {"H 130", "21", 1},
        {"H 512", "24", 24},  // the two-digit year is not reduced
        {"H 520", "24", 24},
        {"H 16", "9", 9},
        {"H 32", "5", 5},
        {"H 64", "3", 3},
        {"H 112", "9", 9},
        {"H 256", "27", 27},
        {"H 258", "21", 21},  // the hundredths only when nothing else comes
        {"H 384", "27", 1},
        {"H 128", "<absent>", 0},
        {"H 1024", "<absent>", 0},
        {"H 8 /H", "7E8", 124},
        {"H $E", "12", 12},
        {"H /C", "22933", 21},
        {"H /C /H", "5995", 21},
        {"HE 126 /C /S4", "22933", 21},
    });
}

TEST(DateTime, TextForm) {
    CheckAt({
        {"HE", " 6", 1},
        {"HE 0", " 6", 1},
        {"HE 14", "12-21-2024", 1},
        {"HE 15", " 6-12-21-2024", 1},
        {"HE 15 /A", "06-12-21-2024", 1},
        {"HE 126", "12-21-2024  9:05:03", 1},
        {"HE 126 /S4", "12212024 090503", 1},
        {"HE 126 /S1", "21-12-2024  9:05:03", 1},
        {"HE 126 /S5", "21122024 090503", 1},
        {"HE 518 /S2", "24-12-21", 1},
        {"HE 14 /S3", "12-21-2024", 1},
        {"HE 14 /S8", "12-21-2024", 1},
        {"HE 112", " 9:05:03", 1},
        {"HE 112 /A", "09:05:03", 1},
        {"HE 112 /TL", "9:05:03", 1},
        {"HE \"At \" 112", "At  9:05:03", 1},
        {"HE \"At\" 112", "At 9:05:03", 1},
        {"HE \"At \" 112 /T", "At  9:05:03", 1},
        {"HE 96", " 5:03", 1},
        {"HE 80", " 9:03", 1},  // the second after the time separator
        {"HE 64", " 3", 1},
        {"HE 14 /H", " C-15-7E8", 1},
        {"HE 128", "<absent>", 1},
        {"HE 256", "<absent>", 1},
        {"HE \"Now\" 256", "Now", 1},
        {"HE \"\" 14", "12-21-2024", 1},
        {"HE 14 /U", "12-21-2024", 1},
        {"HE \"a b\" 2 /U", "A\xFF" "B21", 1},
    });
}

// The longest prefix text a command tail can hold, with the longest text
// of components behind it.
TEST(DateTime, LongestText) {
    std::string prefix(113, 'p');
    sim::Config config = Quiet();
    config.environmentSize = 1024;
    sim::Machine m(config);
    ExampleMoment(m);
    std::string tail = " HE \"" + prefix + "\" 127 /H";
    ASSERT_EQ(tail.size(), 126u);
    EXPECT_EQ(m.RunTail(tail), 1);
    EXPECT_EQ(Var(m), prefix + " 6-0C-15-7E8  9:05:03");
}

TEST(DateTime, OneDigitComponents) {
    auto may5 = [](sim::Machine& m) { m.SetDate(2024, 5, 5); };
    CheckAt(
        {
            {"HE 14", " 5-05-2024", 1},
            {"HE \"\" 14", "05-05-2024", 1},
            {"HE 14 /A", "05-05-2024", 1},
            {"HE 14 /A0", "05-05-2024", 1},
            {"HE 14 /S4", "05052024", 1},
            {"HE 518 /S2", "24-05-05", 1},
            {"HE 1", " 0", 1},
            {"H", "0", 0},
        },
        may5);
}

TEST(DateTime, CountrySettings) {
    CheckAt({{"HE 126", "21.12.2024  9.05.03", 102}, {"H 6", "21", 21}, {"HE 126 /S", "12.21.2024  9.05.03", 102}},
             [](sim::Machine& m) { m.country = {true, 1, '.', '.', 358}; });
    CheckAt({{"HE 126", "2024/12/21  9:05:03", 81}, {"HE 126 /S7", "20241221 090503", 81}, {"H 14", "2024", 124}},
             [](sim::Machine& m) { m.country = {true, 2, '/', ':', 81}; });
    // A DOS that reports nothing: the initial setting and country code 0.
    CheckAt({{"HE 126", "12-21-2024  9:05:03", 0}, {"H 8", "2024", 124}},
             [](sim::Machine& m) { m.country.reported = false; });
    // No separator strings at all; an order DOS should not report.
    CheckAt({{"HE 14", "12212024", 44}}, [](sim::Machine& m) { m.country = {true, 0, 0, ':', 44}; });
    CheckAt({{"HE 14", "12-21-2024", 1}}, [](sim::Machine& m) { m.country.dateOrder = 7; });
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

TEST(DateTime, WaitForAKey) {
    {
        // The code is no list of allowed keys; the key is echoed and the
        // prompt shown, and the date and time are those after the wait.
        sim::Machine m(Quiet());
        ExampleMoment(m);
        m.PressAfter(2.5, sim::KeyOf('x'));
        EXPECT_EQ(m.Run("H \"Wait \" 64 /W10"), 5);
        EXPECT_EQ(Var(m), "5");
        EXPECT_EQ(m.out, "Wait x");
    }
    {
        // The prompt is no prefix text; a time-out ends the wait.
        sim::Machine m(Quiet());
        ExampleMoment(m);
        EXPECT_EQ(m.Run("HE \"Wait \" 112 /W3"), 1);
        EXPECT_EQ(Var(m), " 9:05:06");
        EXPECT_EQ(m.out, "Wait ");
    }
    {
        // When the plain form produces nothing the key stays the result.
        sim::Machine m(Quiet());
        ExampleMoment(m);
        m.PressAfter(1, sim::KeyOf('q'));
        EXPECT_EQ(m.Run("H 128 /W5"), 0);
        EXPECT_EQ(Var(m), "Q");
    }
    {
        // /W65535 only looks for a waiting key, and brings the E form.
        sim::Machine m(Quiet());
        ExampleMoment(m);
        EXPECT_EQ(m.Run("H 14 /W65535"), 1);
        EXPECT_EQ(Var(m), "12-21-2024");
    }
    {
        // /W without a number is no wait under H.
        sim::Machine m(Quiet());
        ExampleMoment(m);
        EXPECT_EQ(m.Run("HE \"At \" 112 /W"), 1);
        EXPECT_EQ(Var(m), "At  9:05:03");
    }
}

TEST(DateTime, WaitUntilATimeOfDay) {
    {
        sim::Machine m(Quiet());
        ExampleMoment(m);
        EXPECT_EQ(m.Run("HE \"Until 9:06 \" 112 /W906 /X"), 1);
        EXPECT_EQ(Var(m), " 9:06:00");
        EXPECT_EQ(m.out, "Until 9:06 ");
    }
    {
        // Tomorrow morning is more than 18 hours away: the wait is cut to
        // 18 hours, and the date moves on at midnight.
        sim::Machine m(Quiet());
        ExampleMoment(m);
        EXPECT_EQ(m.Run("HE 126 /W800 /X"), 1);
        EXPECT_EQ(Var(m), "12-22-2024  3:05:03");
    }
    {
        // Within the wanted minute there is nothing to wait for.
        sim::Machine m(Quiet());
        ExampleMoment(m);
        EXPECT_EQ(m.Run("HE \"Until 9:05 \" 112 /W905 /X"), 1);
        EXPECT_EQ(Var(m), " 9:05:03");
        EXPECT_EQ(m.out, "");
    }
    {
        // A key ends the wait early.
        sim::Machine m(Quiet());
        ExampleMoment(m);
        m.PressAfter(60, sim::KeyOf('a'));
        EXPECT_EQ(m.Run("HE 112 /W1730 /X"), 1);
        EXPECT_EQ(Var(m), " 9:06:03");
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
            exitCode = BuildDateTime(CalendarDate{1999, 6, 15}, c.code, 13 << 11 | 45 << 5 | 29);
        }));
        EXPECT_EQ(exitCode & 0xFF, c.exitCode) << c.tail << " " << c.code;
        EXPECT_EQ(std::string((const char*)resultStart, result.length), c.result) << c.tail << " " << c.code;
    }
}

}  // namespace
