// 7 and 7E: coprocessor and processor class; A: the ANSI driver probe;
// AE: the ROM's model byte and BIOS date.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sim/keys.h"
#include "sim_test.h"

namespace {

TEST(Hardware, CoprocessorAndProcessor) {
    struct {
        const char* args;
        u16 equipment;
        u8 processor;
        int answer;
    } cases[] = {
        {"7", 0x0023, 3, 1},
        {"7", 0x0021, 3, 0},
        {"7", 0xFFFD, 3, 0},  // only bit 1 counts
        {"7E", 0x0023, 3, 3},
        {"7E", 0x0023, 2, 2},
        {"7E", 0x0023, 1, 1},  // an 80186 reduces the count, as an 80286 does, but keeps the high flags set
        {"7E", 0x0023, 0, 0},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.SetWord(sim::Bios(BiosData::Equipment), c.equipment);
        m.system.processorClass = c.processor;
        EXPECT_EQ(m.Run(c.args), c.answer) << c.args << " " << std::hex << c.equipment;
        EXPECT_EQ(Var(m), std::to_string(c.answer)) << c.args;
    }
}

TEST(Hardware, AnsiDriverAnswers) {
    sim::Machine m(Quiet());
    m.system.ansiDriver = true;
    m.SetCursor(4, 0);
    EXPECT_EQ(m.Run("A"), 1);
    EXPECT_EQ(Var(m), "1");
    EXPECT_EQ(m.out, "\x1b[6n\b\b\b");
    EXPECT_EQ(m.ScreenRow(4), std::string(80, ' ')) << "neither the request nor the report shows";
    u16 key;
    EXPECT_FALSE(m.NextKey(0, &key, false)) << "the report is not left in the keyboard buffer";
}

TEST(Hardware, NoAnsiDriver) {
    sim::Machine m(Quiet());
    m.SetCursor(4, 10);
    EXPECT_EQ(m.Run("A"), 0);
    EXPECT_EQ(Var(m), "0");
    EXPECT_EQ(m.CursorColumn(), 14);
    EXPECT_EQ(m.ScreenRow(4), std::string(80, ' '));
}

TEST(Hardware, AnsiProbeNotFooled) {
    // A key typed ahead is not taken for the driver's answer.
    sim::Machine typed(Quiet());
    typed.StoreKey(sim::KeyOf('x'));
    EXPECT_EQ(typed.Run("A"), 0);
    // With standard output redirected the request goes to the file and no
    // answer comes, even with a driver.
    sim::Machine redirected(Quiet());
    redirected.system.ansiDriver = true;
    redirected.stdoutIsConsole = false;
    EXPECT_EQ(redirected.Run("A"), 0);
    EXPECT_EQ(redirected.out, "\x1b[6n\b\b\b\b    ");
}

TEST(Hardware, Model) {
    struct {
        u8 model;
        const char* date;
        const char* result;
    } cases[] = {
        {0xFC, "01/10/84", "FC 01/10/84"},
        {0x0A, "12/31/99", "A  12/31/99"},
        {0x00, "\xFF" "1/01/9 ", "0  \xFF" "1/01/9 "},  // the bytes as the ROM holds them
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.SetByte(0xFFFFE, c.model);
        memcpy(&m.memory[0xFFFF5], c.date, 8);
        EXPECT_EQ(m.Run("AE /H"), c.model) << c.result;
        EXPECT_EQ(Var(m), c.result);
    }
}

}  // namespace
