// S: editing, the limit, patterns, the coded endings and the first-key wait.
#include <gtest/gtest.h>

#include "platform/sim/keys.h"
#include "sim_test.h"

u8 MatchPattern(u8 c, u8 p);

namespace {

namespace key = sim::key;

u16 K(char c) { return sim::KeyOf((u8)c); }

struct StringCase {
    const char* args;
    std::vector<u16> keys;
    const char* result;
    int exitCode;
};

void CheckAll(const std::vector<StringCase>& cases) {
    for (const StringCase& c : cases) {
        sim::Machine m(Quiet());
        for (u16 k : c.keys) m.TypeKey(k);
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args;
        EXPECT_EQ(Var(m), c.result) << c.args;
    }
}

TEST(ReadString, Endings) {
    CheckAll({
        {"S", {K('a'), K('b'), key::Enter}, "ab", 2},
        {"S", {key::Enter}, "<absent>", 0},
        {"S /X", {key::Enter}, "}", 125},
        {"S /Y", {key::Enter}, "<absent>", 125},
        {"S", {K('a'), key::Esc}, "<absent>", 0},
        {"S /C", {K('a'), key::Esc, key::Enter}, "a", 1},  // Esc refused
        {"S /X", {K('a'), key::Esc}, "~", 126},
        {"S /Y", {K('a'), key::Esc}, "<absent>", 126},
        {"S /Y", {K('a'), key::Tab}, "a", 9},
        {"S /Y", {K('a'), key::ShiftTab}, "a", 15},
        {"S /E", {K('a'), K('b'), key::F3}, "\xA1", 161},
        {"S /Y", {K('a'), K('b'), key::F3}, "ab", 161},
        {"S /E", {key::Tab, K('x'), key::Enter}, "x", 1},  // Tab needs /Y
        {"S /E", {0x00E9, K('x'), key::Enter}, "x", 1},    // Alt-233 is no F key
        {"S", {0x0082, key::F1, K('x'), key::Enter}, "x", 1},
        {"S /Y /TR", {K('a'), key::Space, key::F1}, "a", 159},  // trimmed before the ending
    });
}

TEST(ReadString, EditingAndEcho) {
    sim::Machine m(Quiet());
    m.stdoutIsConsole = false;
    for (u16 k : {K('a'), K('x'), key::Backspace, K('b'), key::Enter}) m.TypeKey(k);
    m.Run("S");
    EXPECT_EQ(Var(m), "ab");
    EXPECT_EQ(m.out, "ax\b \bb");
    // Backspace on an empty line does nothing, silently.
    sim::Machine n(Quiet());
    for (u16 k : {key::Backspace, K('c'), key::Enter}) n.TypeKey(k);
    n.Run("S");
    EXPECT_EQ(n.out, "c");
    EXPECT_EQ(Var(n), "c");
}

TEST(ReadString, PasswordEchoesDots) {
    sim::Machine m(Quiet());
    m.Type("pw\r");
    EXPECT_EQ(m.Run("SE \"Password: \""), 2);
    EXPECT_EQ(m.out, "Password: ..");
    EXPECT_EQ(Var(m), "pw");
}

TEST(ReadString, ScreenEchoWithRedirectedOutput) {
    sim::Machine m(Quiet());
    m.stdoutIsConsole = false;
    m.SetCursor(5, 0);
    for (u16 k : {K('a'), K('b'), key::Backspace, K('c'), key::Enter}) m.TypeKey(k);
    m.Run("S /O");
    EXPECT_EQ(m.out, "abc") << "the Backspace writes nothing into the file";
    EXPECT_EQ(m.ScreenRow(5).substr(0, 3), "ac ");
    EXPECT_EQ(Var(m), "ac");
}

TEST(ReadString, Patterns) {
    CheckAll({
        {"S 999", {K('1'), K('x'), K('2'), K('3'), K('4'), key::Enter}, "123", 3},
        {"S AAA", {K('a'), K('b'), K('c'), key::Enter}, "ABC", 3},
        {"S 'T T'", {K('a'), K('b'), key::Space, K('c'), key::Enter}, "A C", 3},  // the blank takes only a blank
        {"S 'T T'", {key::Space, key::Space, K('x'), key::Enter}, "\xFF X", 3},      // T folds a blank to FFh
        {"S '99/99'", {K('1'), K('2'), K('-'), K('/'), K('3'), K('4'), key::Enter}, "12/34", 5},
        {"S zZ", {K('1'), K('b'), key::Enter}, "1B", 2},
    });
    sim::Machine m(Quiet());
    m.Type("abc\r");
    m.Run("S AAA");
    EXPECT_EQ(m.out, "ABC") << "the echo shows what is stored";
}

TEST(ReadString, FullLine) {
    sim::Machine m(Quiet());
    for (u16 k : {K('1'), K('2'), K('3'), K('4'), key::Esc, key::F1, key::Backspace, K('9'), key::Enter})
        m.TypeKey(k);
    EXPECT_EQ(m.Run("S 999 /Y"), 3);
    EXPECT_EQ(Var(m), "129");
    EXPECT_EQ(m.bells, 3) << "the fourth digit, Esc and F1";
}

TEST(ReadString, MatchPattern) {
    struct {
        u8 c, p, stored;
    } cases[] = {
        {'5', '9', '5'}, {'x', '9', 0},   {'b', 'a', 'b'}, {'b', 'A', 'B'}, {'B', 'a', 'B'},
        {'3', 'a', 0},   {'3', 'z', '3'}, {'3', 'Z', '3'}, {'q', 'Z', 'Q'}, {'[', 'z', 0},
        {'{', 'Z', 0},   {'@', 'z', 0},   {'x', 't', 'x'}, {' ', 'T', 0xFF}, {'x', 'T', 'X'},
        {' ', 0xFF, 0xFF}, {'x', 0xFF, 0}, {' ', 0xDF, 0},   {'-', '-', '-'}, {'X', 'x', 0},  {'x', 'x', 'x'},
    };
    for (const auto& c : cases) EXPECT_EQ(MatchPattern(c.c, c.p), c.stored) << c.c << " " << c.p;
}

TEST(ReadString, FirstKeyWait) {
    sim::Machine m(Quiet());
    m.SetCursor(0, 0);
    EXPECT_EQ(m.Run("S \"Name: \" /W5"), 0);
    EXPECT_NEAR(m.now / 1e6, 8 * 3600 + 5, 0.1);
    EXPECT_EQ(m.bells, 1);
    EXPECT_EQ(m.CursorRow(), 1);
    // A key within the time ends the limit for good.
    sim::Machine n(Quiet());
    n.PressAfter(2, K('a'));
    n.PressAfter(60, key::Enter);
    EXPECT_EQ(n.Run("S /W5"), 1);
    EXPECT_EQ(Var(n), "a");
}

TEST(ReadString, LeftTrimAndStandardKeys) {
    CheckAll({
        {"S /TL", {key::Space, key::Space, K('x'), key::Enter}, "x", 1},
        {"S /E", {key::GrayUp, K('z'), key::Enter}, "z", 1},  // gray keys come as 00h: refused
    });
}

}  // namespace
