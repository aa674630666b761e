// Key acquisition: timed waits on the simulated clock, the countdown, the
// Ctrl-Break hook and the hand-over of Ctrl-C and Ctrl-Break to DOS.
#include <gtest/gtest.h>

#include <cstdio>

#include "console/keys.h"
#include "core/command_line.h"
#include "platform/sim/keys.h"
#include "sim_test.h"

namespace {

namespace key = sim::key;

std::string Clock(const sim::Machine& m) {
    unsigned long long h = m.now / 10000;
    char text[32];
    snprintf(text, sizeof text, "%02llu:%02llu:%02llu.%02llu", h / 360000, h / 6000 % 60, h / 100 % 60, h % 100);
    return text;
}

struct WaitCase {
    int hour, minute, second, hundredths;
    const char* wait;
    const char* ends;
    int day;
};

TEST(Keys, TimedWaitEndsAtTheRightSecond) {
    const WaitCase cases[] = {
        {8, 0, 0, 99, "/W1", "08:00:01.00", 21},     // a wait of 1 can last a hundredth
        {10, 59, 58, 0, "/W5", "11:00:03.00", 21},   // the hour change moves the deadline
        {10, 0, 0, 0, "/W5", "10:00:05.00", 21},
        {23, 59, 30, 0, "/W60", "00:00:30.00", 22},  // midnight is an hour change too
        {8, 0, 0, 0, "/W65534", "02:12:14.00", 22},  // 18.2 hours, many hour changes
    };
    for (const WaitCase& c : cases) {
        sim::Machine m(Quiet());
        m.SetTime(c.hour, c.minute, c.second, c.hundredths);
        EXPECT_EQ(m.Run(std::string("C ") + c.wait), 0) << c.wait;
        EXPECT_EQ(Clock(m).substr(0, 11), c.ends) << c.wait;
        EXPECT_EQ(m.day, c.day) << c.wait;
        EXPECT_EQ(Var(m), "<absent>");
        EXPECT_EQ(m.CursorRow(), 1) << "a new line after the time-out";
    }
}

TEST(Keys, LongestWait) {
    // For C, /W65535 means "is a key waiting?"; S waits that long for the
    // first key.
    sim::Machine m(Quiet());
    EXPECT_EQ(m.Run("S /W65535"), 0);
    EXPECT_EQ(Clock(m).substr(0, 11), "02:12:15.00");
    EXPECT_EQ(m.day, 22);
}

TEST(Keys, Countdown) {
    sim::Machine m(Quiet());
    m.Run("C /W20 /K");
    EXPECT_EQ(m.err, "9\b8\b7\b6\b5\b4\b3\b2\b1\b0\b*\b");
    m.Run("C /W3 /K");
    EXPECT_EQ(m.err, "2\b1\b0\b*\b");
    m.PressAfter(2, sim::KeyOf('y'));
    m.Run("C /W20 /K");
    EXPECT_EQ(m.err, "*\b") << "a key before the last ten seconds";
    EXPECT_EQ(Var(m), "Y");
}

TEST(Keys, CtrlBreakUnderC_EndsATimedWaitForTheRestOfTheRun) {
    sim::Machine m(Quiet());
    m.Prepare(" C /W10 /C");
    ParseCommandTail(0x83);
    m.CtrlBreakAfter(2);
    u16 first = 1, second = 1;
    unsigned long long start = m.elapsed, between = 0;
    ASSERT_TRUE(m.Call([&] {
        first = TimedReadKey();
        between = m.elapsed;
        line.sw.wait = 10;
        second = TimedReadKey();
    }));
    EXPECT_EQ(first, 0);
    EXPECT_NEAR((double)(between - start), 2e6, 2e4);
    EXPECT_EQ(second, 0);
    EXPECT_LT(m.elapsed - between, 10000u) << "the second wait ends at once";
    EXPECT_EQ(m.Word(0x1B * 4 + 2), 0xF000) << "the old handler is back";
}

TEST(Keys, CtrlBreakUnderC_IsAKeyForReadKey) {
    sim::Machine m(Quiet());
    m.Prepare(" C /C");
    ParseCommandTail(0x83);
    m.CtrlBreakAfter(1);
    u16 k = 1;
    ASSERT_TRUE(m.Call([&] { k = ReadKey(); }));
    EXPECT_EQ(k, 0x0000);
    EXPECT_TRUE(m.breakSeen);
    // As a command: Ctrl-Break is refused, and the wait goes on.
    m.CtrlBreakAfter(1);
    m.PressAfter(2, sim::KeyOf('y'));
    EXPECT_EQ(m.Run("C /C"), 'Y');
    EXPECT_EQ(m.bells, 1);
    EXPECT_EQ(m.Word(0x1B * 4 + 2), 0xF000);
}

TEST(Keys, UnderC_RukHoldsTheCtrlCExitAsWellWhileItWaits) {
    // DOS itself may find a Ctrl-C or a break at one of RUK's calls during
    // the wait (the FreeDOS kernel looks at every call while BREAK is on):
    // interrupt 23h then leads to RUK's exit, which lets DOS go on, so that
    // DOS does not end RUK while its handler is on interrupt 1Bh.
    sim::Machine m(Quiet());
    m.Prepare(" C /C");
    ParseCommandTail(0x83);
    m.SetWord(0x23 * 4, 0x1234);
    m.SetWord(0x23 * 4 + 2, 0x0F00);
    u32 during1B = 0, during23 = 0;
    ASSERT_TRUE(m.Call([&] {
        HookBreak();
        during1B = (u32)m.Word(0x1B * 4 + 2) << 16 | m.Word(0x1B * 4);
        during23 = (u32)m.Word(0x23 * 4 + 2) << 16 | m.Word(0x23 * 4);
        UnhookBreak();
    }));
    EXPECT_EQ(during1B, m.breakHandler);
    EXPECT_EQ(during23, m.ctrlCHandler);
    EXPECT_NE(m.ctrlCHandler, m.breakHandler);
    EXPECT_EQ(m.Word(0x1B * 4 + 2), 0xF000) << "the old handler is back";
    EXPECT_EQ(m.Word(0x23 * 4), 0x1234) << "the old exit is back";
    EXPECT_EQ(m.Word(0x23 * 4 + 2), 0x0F00);
    // Without /C RUK leaves both alone.
    m.Prepare(" C");
    ParseCommandTail(0x83);
    ASSERT_TRUE(m.Call([&] {
        HookBreak();
        during23 = (u32)m.Word(0x23 * 4 + 2) << 16 | m.Word(0x23 * 4);
        UnhookBreak();
    }));
    EXPECT_EQ(during23, 0x0F001234u);
}

TEST(Keys, WithoutC_BreakKeysGoToDos) {
    struct {
        const char* tail;
        bool ctrlC;
    } cases[] = {{"C", true}, {"C /W5", true}, {"I", true}, {"C /W5", false}, {"C", false}, {"C /N", true}};
    for (const auto& c : cases) {
        sim::Config config = Quiet();
        config.environment.push_back("RUK=old");
        sim::Machine m(config);
        m.SetCursor(3, 7);
        if (c.ctrlC) m.TypeKey(key::CtrlC);
        else m.CtrlBreakAfter(1);
        m.Run(c.tail);
        EXPECT_EQ(m.ending, sim::Ending::Break) << c.tail;
        EXPECT_EQ(Var(m), "old") << c.tail << ": nothing is delivered";
        bool newLine = std::string(c.tail).find("/N") == std::string::npos;
        EXPECT_EQ(m.CursorRow(), newLine ? 4 : 3) << c.tail;
    }
}

TEST(Keys, StandardAndEnhancedFunctions) {
    struct {
        const char* tail;
        u16 key;
        int code;
    } cases[] = {
        {"C /X", key::GrayUp, 72 + 100},  // standard: character 00h
        {"C /E", key::GrayUp, 0xE0},      // enhanced: character E0h, not echoed
        {"C /E", key::F11, 0x85 + 100},
        {"C /X", key::F11, 'Y'},          // the standard functions drop F11
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.TypeKey(c.key);
        m.Type("y");
        EXPECT_EQ(m.Run(c.tail), c.code) << c.tail << " " << std::hex << c.key;
        EXPECT_EQ(m.out, c.code == 'Y' ? "y" : "") << c.tail;
    }
}

TEST(Keys, IdleTimeIsGivenAway) {
    // A timed wait gives the time slice away on every pass; the simulated
    // clock moves on to the next second there, so a long wait is quick.
    sim::Machine m(Quiet());
    m.Run("C /W3600");
    EXPECT_EQ(Clock(m).substr(0, 8), "09:00:00");
}

}  // namespace
