// W and WE: the reset flag report, and warm and cold restarts after an
// optional prompt.
#include <gtest/gtest.h>

#include "platform/sim/keys.h"
#include "sim_test.h"

namespace {

const u32 resetFlag = sim::Bios(BiosData::ResetFlag);

TEST(Reboot, ReportsTheResetFlag) {
    struct {
        const char* args;
        u16 flag;
        int answer;
    } cases[] = {
        {"W x", 0x1234, 1},
        {"W 'any text'", 0x1234, 1},
        {"WE 0", 0x1234, 1},
        {"W x", 0x0000, 0},
        {"W x", 0x4321, 0},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.SetWord(resetFlag, c.flag);
        EXPECT_EQ(m.Run(c.args), c.answer) << c.args;
        EXPECT_EQ(m.ending, sim::Ending::Exit) << c.args;
        EXPECT_EQ(Var(m), std::to_string(c.answer)) << c.args;
        EXPECT_EQ(m.Word(resetFlag), c.flag) << c.args;
    }
}

TEST(Reboot, Restarts) {
    struct {
        const char* args;
        std::vector<u16> keys;  // typed as RUK waits
        u16 flag;               // the reset flag at the jump
        const char* shown;
    } cases[] = {
        {"W", {}, 0x1234, ""},
        {"WE", {}, 0x0000, ""},
        {"W ''", {}, 0x1234, ""},
        {"W \"Restart? \" YN", {sim::KeyOf('x'), sim::KeyOf('n')}, 0x1234, "Restart? \an"},
        {"WE \"Restart? \" YN", {sim::KeyOf('y')}, 0x0000, "Restart? "},
        {"W \"Now? \"", {sim::KeyOf('q')}, 0x1234, "Now? q"},
        // /W alone: only a key already waiting counts, and the E modifier it
        // sets makes the restart cold
        {"W \"Now? \" /W", {}, 0x0000, "Now? "},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.SetWord(resetFlag, 0x5555);
        for (u16 k : c.keys) m.TypeKey(k);
        m.Run(c.args);
        EXPECT_EQ(m.ending, sim::Ending::Restart) << c.args;
        EXPECT_EQ(m.system.restartFlag, c.flag) << c.args;
        EXPECT_EQ(m.out, c.shown) << c.args;
        EXPECT_EQ(Var(m), "<absent>") << c.args;
    }
}

TEST(Reboot, TimeLimitAndBreak) {
    sim::Machine m(Quiet());
    m.Run("W \"Restart in 5 s \" /W5");
    EXPECT_EQ(m.ending, sim::Ending::Restart);
    EXPECT_EQ(m.system.restartFlag, 0x1234);
    EXPECT_GE(m.elapsed - m.runStart, 4000000ull);
    sim::Machine b(Quiet());
    b.CtrlBreakAfter(1);
    b.Run("W \"Restart? \"");
    EXPECT_EQ(b.ending, sim::Ending::Break) << "a break ends the program before the restart";
}

}  // namespace
