// P and PE: the printer's readiness or chosen status bits, and the
// print-screen status that PE sets from it.
#include <gtest/gtest.h>

#include "sim_test.h"

namespace {

TEST(Printer, ReadinessAndMasks) {
    struct {
        const char* args;
        u8 status;
        const char* result;
        int exitCode;
    } cases[] = {
        {"P", 0x90, "1", 1},   // selected, not busy
        {"P", 0x10, "1", 1},   // selected, busy
        {"P", 0x80, "1", 1},
        {"P", 0xB0, "0", 0},   // out of paper
        {"P", 0x91, "0", 0},   // time-out
        {"P", 0x98, "0", 0},   // I/O error
        {"P", 0x00, "0", 0},
        {"P", 0x40, "0", 0},   // acknowledge alone
        {"P 32", 0x30, "32", 32},
        {"P 32", 0x90, "0", 0},
        {"P 272", 0x90, "272", 16},  // the mask's high byte stays
        {"P $FF /H", 0xD8, "D8", 0xD8},
        {"P 0", 0xB0, "0", 0},         // no mask: the readiness
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.system.printerStatus = c.status;
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args << " on " << std::hex << (int)c.status;
        EXPECT_EQ(Var(m), c.result) << c.args << " on " << std::hex << (int)c.status;
        EXPECT_EQ(m.system.printerInits, 0) << c.args;
        EXPECT_EQ(m.out, "\n\r") << c.args << ": the line ends even without a prompt";
    }
}

TEST(Printer, InitialiseAndPrintScreen) {
    struct {
        const char* args;
        u8 status;
        u8 printScreen;  // the byte at 0040:0100h afterwards; it starts at 55h
        int exitCode;
    } cases[] = {
        {"PE", 0x90, 0x00, 1},
        {"PE /X", 0x90, 0x01, 1},
        {"PE", 0xB0, 0x01, 0},
        {"PE /X", 0xB0, 0x01, 0},
        {"PE 16", 0x90, 0x55, 16},  // a mask: tested only, the status stays
        {"P", 0x90, 0x55, 1},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.system.printerStatus = c.status;
        m.SetByte(sim::Bios(BiosData::PrintScreenStatus), 0x55);
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args;
        EXPECT_EQ(m.Byte(sim::Bios(BiosData::PrintScreenStatus)), c.printScreen) << c.args;
        EXPECT_EQ(m.system.printerInits, c.args[1] == 'E' ? 1 : 0) << c.args;
    }
}

TEST(Printer, PromptEndsItsLineAndWaitsForNothing) {
    sim::Machine m(Quiet());
    m.TypeKey('x');
    EXPECT_EQ(m.Run("P \"Printer: \""), 1);
    EXPECT_EQ(m.out, "Printer: \n\r");
    EXPECT_EQ(m.typing.size(), 1u) << "no key was read";
    sim::Machine n(Quiet());
    n.Run("P \"Printer: \" /N");
    EXPECT_EQ(n.out, "Printer: ");
}

}  // namespace
