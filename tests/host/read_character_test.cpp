// C, I and N: the key filter, surrogates, lists, extended keys and waits.
#include <gtest/gtest.h>

#include "platform/sim/keys.h"
#include "sim_test.h"

namespace {

namespace key = sim::key;

struct KeyCase {
    const char* args;
    std::vector<u16> keys;  // typed as the program waits
    const char* echo;
    const char* result;
    int exitCode;
};

void Check(const KeyCase& c, sim::Machine& m) {
    for (u16 k : c.keys) m.TypeKey(k);
    EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args;
    EXPECT_EQ(m.out, c.echo) << c.args;
    EXPECT_EQ(Var(m), c.result) << c.args;
}

void CheckAll(const std::vector<KeyCase>& cases) {
    for (const KeyCase& c : cases) {
        sim::Machine m(Quiet());
        Check(c, m);
    }
}

u16 K(char c) { return sim::KeyOf((u8)c); }

TEST(ReadCharacter, ResultsOfC) {
    CheckAll({
        {"C", {K('a')}, "a", "A", 65},
        {"C", {key::Enter}, "", "}", 125},
        {"C", {key::Esc}, "", "~", 126},
        {"C", {key::Space}, "", "\xFF", 255},
        {"C", {key::Alt255}, "", "\xFF", 255},
        {"C", {K('{')}, "", "{", 123},
        {"C", {K('|')}, "", "|", 124},
        {"C", {key::Tab}, "\t", "\t", 9},
        {"C /X", {key::F1}, "", "\x9F", 159},
        {"C", {key::F1, K('q')}, "\aq", "Q", 81},
        {"C yn", {K('x'), K('n')}, "\an", "N", 78},
        {"CE", {K('a')}, "", "A", 65},
        {"C /W", {K('a')}, "", "A", 65},     // key waiting: taken, no echo
        {"C /W0", {}, "", "<absent>", 0},
        {"C /W65535", {}, "", "<absent>", 0},
        {"C 'Y N'", {key::Space}, "", "\xFF", 255},
        {"C /X", {key::ShiftTab, key::AltA}, "\a", "\x82", 130},
        {"C /X", {key::AltQ, key::F10}, "\a", "\xA8", 168},
        {"C /X", {key::PgUp}, "", "\xAD", 173},
        {"C /C", {key::CtrlC}, "\x03", "\x03", 3},  // an ordinary key under /C
        {"C ab /C", {key::CtrlC, K('b')}, "\ab", "B", 66},
    });
}

TEST(ReadCharacter, CommandLineDetails) {
    {
        sim::Machine m(Quiet());
        m.SetCursor(2, 0);
        m.TypeKey(K('a'));
        m.Run("C \"Go? \" /N");
        EXPECT_EQ(m.CursorRow(), 2) << "no new line under /N";
        EXPECT_EQ(m.ScreenRow(2).substr(0, 5), "Go? a");
    }
    {
        sim::Machine m(Quiet());
        m.SetCursor(2, 0);
        m.TypeKey(K('a'));
        m.Run("C \"Go? \" /A31");
        EXPECT_EQ(m.ScreenAttribute(2, 0), 0x1F);
        EXPECT_EQ(m.CursorRow(), 3);
    }
}

TEST(ReadCharacter, RefusedKeyDuringATimedWait) {
    // Without /I the wait goes on with no limit; with /I it starts again.
    sim::Machine m(Quiet());
    m.PressAfter(2, K('x'));
    m.PressAfter(10, K('y'));
    EXPECT_EQ(m.Run("C y /W5"), 'Y');
    EXPECT_NEAR(m.now / 1e6, 8 * 3600 + 10, 0.1);
    sim::Machine n(Quiet());
    n.PressAfter(2, K('x'));
    n.PressAfter(10, K('y'));
    EXPECT_EQ(n.Run("C y /W5 /I"), 0);
    EXPECT_NEAR(n.now / 1e6, 8 * 3600 + 7, 0.1) << "five seconds from the refused key";
}

TEST(ReadCharacter, ResultsOfI) {
    struct {
        const char* args;
        std::vector<u16> stored;  // in the buffer before the run
        const char* echo;
        const char* result;
        int exitCode;
        size_t left;  // keys left in the buffer
    } cases[] = {
        {"I", {}, "", "<absent>", 0, 0},
        {"I", {K('a')}, "a", "A", 65, 1},
        {"IE", {K('a')}, "", "A", 65, 0},
        {"I", {key::F1}, "\a", "<absent>", 0, 1},
        {"IE", {key::F1}, "\a", "<absent>", 0, 0},
        {"I ab", {K('c')}, "\a", "<absent>", 0, 1},
        {"IE /C", {key::CtrlBreak}, "", "<absent>", 0, 1},  // reads as no key
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        for (u16 k : c.stored) m.StoreKey(k);
        m.SetCursor(0, 0);
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args;
        EXPECT_EQ(m.out, c.echo) << c.args;
        EXPECT_EQ(Var(m), c.result) << c.args;
        u16 head = m.Word(sim::Bios(BiosData::KeyboardHead)), tail = m.Word(sim::Bios(BiosData::KeyboardTail));
        EXPECT_EQ((tail - head + 32) % 32 / 2, c.left) << c.args;
        EXPECT_EQ(m.CursorRow(), 0) << "no new line without a prompt";
    }
    sim::Machine m(Quiet());
    m.Run("I \"Key? \"");
    EXPECT_EQ(m.CursorRow(), 1) << "a prompt gets its new line";
}

TEST(ReadCharacter, ResultsOfN) {
    CheckAll({
        {"N", {K('Y')}, "Y", "Y", 89},
        {"N", {K('y')}, "y", "Y", 89},
        {"N", {K('n')}, "n", "N", 78},
        {"NE", {K('n')}, "", "N", 78},
        {"N", {key::Enter}, "", "}", 125},
        {"N", {key::Esc}, "", "~", 126},
        {"N", {K('q'), K('y')}, "\ay", "Y", 89},
        {"N /X", {key::F1, K('n')}, "\an", "N", 78},  // extended keys stay refused
        {"N /W", {K('y')}, "", "Y", 89},              // a waiting key, taken
        {"N /W", {K('q')}, "\a", "<absent>", 0},
    });
}

TEST(ReadCharacter, TimeLimitOfN) {
    sim::Machine m(Quiet());
    EXPECT_EQ(m.Run("N \"Sure? \" 10"), 0);
    EXPECT_NEAR(m.now / 1e6, 8 * 3600 + 10, 0.1);
    EXPECT_EQ(Var(m), "<absent>");
    sim::Machine n(Quiet());
    n.Run("N \"Sure? \" 10 /W3");
    EXPECT_NEAR(n.now / 1e6, 8 * 3600 + 3, 0.1) << "/W wins";
    sim::Machine o(Quiet());
    o.PressAfter(1, K('y'));
    EXPECT_EQ(o.Run("N $A"), 89);
}

}  // namespace
