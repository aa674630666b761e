// The result string operations and the exit code rules.
#include <gtest/gtest.h>

#include "core/command_line.h"
#include "core/result.h"
#include "platform/sim/machine.h"

namespace {

std::string Result() { return std::string((const char*)resultStart, result.length); }

void SetResult(const std::string& s) {
    ResetResultStart();
    memcpy(result.text, s.data(), s.size());
    result.length = (u8)s.size();
}

class ResultTest : public ::testing::Test {
protected:
    void SetUp() override { m.Prepare(""); }
    sim::Machine m;
};

TEST_F(ResultTest, SetResultNumber) {
    const std::pair<u32, const char*> decimal[] = {
        {0, "0"}, {65535, "65535"}, {655359, "655359"}, {655360, "*"}, {0xFFFFFFFF, "*"},
    };
    for (const auto& c : decimal) {
        SetResultNumber(c.first);
        EXPECT_EQ(Result(), c.second) << c.first;
    }
    Set(SwitchH);
    const std::pair<u32, const char*> hex[] = {
        {255, "FF"}, {0, "0"}, {65536, "10000"}, {0x10005, "10005"}, {0xABCD0000, "ABCD0000"},
    };
    for (const auto& c : hex) {
        SetResultNumber(c.first);
        EXPECT_EQ(Result(), c.second) << c.first;
    }
    EXPECT_EQ(Low(SetResultNumber(300)), 44) << "the exit code is the low byte";
}

TEST_F(ResultTest, SetResultNumberWritesFromTheStartOfTheText) {
    SetResult("  abc");
    resultStart += 2;
    SetResultNumber(7);
    EXPECT_EQ(result.text[0], '7');
    EXPECT_EQ(result.length, 1);
}

TEST_F(ResultTest, AppendHexAddsToTheEnd) {
    SetResult("x");
    AppendHex(0x3E8);
    EXPECT_EQ(Result(), "x3E8");
}

TEST_F(ResultTest, TrimResult) {
    struct {
        u8 flags;
        const char* in;
        const char* out;
    } cases[] = {
        {SwitchTL | SwitchTR, "  ab  ", "ab"},
        {SwitchTL, "  ab  ", "ab  "},
        {SwitchTR, "  ab  ", "  ab"},
        {SwitchTL | SwitchTR, " \t\xFF", ""},
        {SwitchTL, " \t\xFF", ""},
        {SwitchTR, "\t\xFF ", ""},
        {0, "  ab  ", "  ab  "},
        {SwitchTL | SwitchTR, "", ""},
    };
    for (const auto& c : cases) {
        SetResult(c.in);
        line.sw.flags[GlobalFlags] = c.flags;
        EXPECT_EQ(TrimResult(), strlen(c.out)) << c.in;
        EXPECT_EQ(Result(), c.out) << (int)c.flags << " [" << c.in << "]";
    }
}

// A result trimmed to nothing keeps its start: a full buffer of blanks
// leaves no start at its end, where a one-character result would not fit.
TEST_F(ResultTest, TrimmedToNothingKeepsItsStart) {
    SetResult(std::string(255, ' '));
    line.sw.flags[GlobalFlags] = SwitchTL | SwitchTR;
    EXPECT_EQ(TrimResult(), 0);
    EXPECT_EQ(resultStart, result.text);
    SetResult("  x ");
    EXPECT_EQ(TrimResult(), 1);
    EXPECT_EQ(resultStart, result.text + 2);
}

TEST_F(ResultTest, ApplyCase) {
    SetResult("a b\xE9");
    line.sw.flags[GlobalFlags] = SwitchU | SwitchL;  // /U wins
    ApplyCase();
    EXPECT_EQ(Result(), "A\xFF" "B\xE9");
    line.sw.flags[GlobalFlags] = SwitchL;
    ApplyCase();
    EXPECT_EQ(Result(), "a b\xE9");
}

TEST_F(ResultTest, FoldKey) {
    EXPECT_EQ(FoldKey('a'), 'A');
    EXPECT_EQ(FoldKey('z'), 'Z');
    EXPECT_EQ(FoldKey(' '), 0xFF);
    for (u8 c : std::vector<u8>{'0', '9', '{', '`', '@', '[', 0x80, 0xE1, 0xFF, 'A'})
        EXPECT_EQ(FoldKey(c), c) << (int)c;
}

TEST_F(ResultTest, ScaleExitCode) {
    struct {
        u32 value;
        u16 divisor, wait;
        u8 e, code;
    } cases[] = {
        {1000, 0, 0, 0, 255},   {1000, 0, 0, 1, 100},     {1000, 10, 0, 0, 100},
        {1000, 10, 0, 1, 10},   {1000, 10, 100, 1, 10},   {65536, 0, 0, 0, 255},
        {65536, 0, 1000, 0, 65}, {655360, 10, 0, 0, 255}, {40000, 0, 40000, 0, 1},
        {0x50000, 5, 0, 0, 255},  // high word equal to the divisor: no division
    };
    for (const auto& c : cases) {
        line.sw.wait = c.wait;
        line.eModifier = c.e;
        EXPECT_EQ(ScaleExitCode(c.value, c.divisor), c.code) << c.value << " / " << c.divisor;
        if (c.wait) {
            EXPECT_EQ(line.eModifier, 0) << "/W clears the E modifier";
        }
    }
}

TEST_F(ResultTest, CopyToResultTakesTheQuotedArgument) {
    m.Prepare(" Z \"Hello\"");
    line.quotedPos = 0x85;
    line.quotedLen = 5;
    EXPECT_EQ(CopyToResult(1, 3), 3);
    EXPECT_EQ(Result(), "ell");
}

}  // namespace
