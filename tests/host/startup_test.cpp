// Start-up: DOS version, command letters, echo forms and dispatch.
#include <gtest/gtest.h>

#include "sim_test.h"

namespace {

TEST(Startup, FirstRunShowsTheBannerThenRunsTheCommand) {
    sim::Machine m;
    EXPECT_EQ(m.Run("Z \"x\""), 1);
    EXPECT_EQ(m.out.substr(0, 16), "\rRUK Version 2.8");
    EXPECT_EQ(m.out.substr(m.out.size() - 2), "\r\n");
    EXPECT_LE(m.out.size(), 81u);
    EXPECT_EQ(Var(m, "r$$"), "0");
    EXPECT_EQ(Var(m), "x");
}

TEST(Startup, RefusesDos1BeforeTouchingAnything) {
    sim::Config c = Quiet();
    c.dosMajor = 0;
    sim::Machine m(c);
    std::string before = m.EnvironmentBytes(m.ReceivingPrefix());
    m.Run("Z \"x\"");
    EXPECT_EQ(m.ending, sim::Ending::OldDosExit);
    EXPECT_EQ(m.out, "Invalid command\a\r\n");  // DOS 1 has no handles: function 09h
    EXPECT_EQ(m.EnvironmentBytes(m.ReceivingPrefix()), before);
}

struct LetterCase {
    const char* tail;
    int exitCode;
    const char* ruk;
};

TEST(Startup, CommandLettersFollowTheFirstWord) {
    const LetterCase cases[] = {
        {" Z \"abc\"", 3, "abc"},
        {" z \"abc\"", 3, "abc"},       // DOS upper-cases the letters
        {" Z\"abc\"", 3, "abc"},        // a one-letter command against the quote
        {" ZAP \"abc\"", 0, "<absent>"},  // two letters ZA; its scan starts at the P
        {"  Z \"abc\"", 0, "<absent>"},   // two blanks: the scan meets the Z as a word
        {" E", 214, "214"},
        {" EE", 21, "214"},
        {" ECHO \"hi\"", 0, "old"},     // EC: the echo form
    };
    for (const auto& c : cases) {
        sim::Config config = Quiet();
        config.environment.push_back("RUK=old");
        sim::Machine m(config);
        EXPECT_EQ(m.RunTail(c.tail), c.exitCode) << c.tail;
        if (c.ruk) {
            EXPECT_EQ(Var(m), c.ruk) << c.tail;
        }
    }
}

TEST(Startup, EchoForms) {
    sim::Config c = Quiet();
    c.environment.push_back("RUK=old");
    c.environment.push_back("RUK?=ON");
    struct {
        const char* args;
        const char* out;
    } cases[] = {
        {"\"hello\"", "hello\n\r"},
        {"EC \"text\"", "text\n\r"},
        {"EC \"text\" /N", "text"},
        {"EC \"\"", "\n\r"},
        {"\"hi\" /V-", "hi\n\r"},
    };
    for (const auto& e : cases) {
        sim::Machine m(c);
        EXPECT_EQ(m.Run(e.args), 0) << e.args;
        EXPECT_EQ(m.out, e.out) << e.args;
        EXPECT_EQ(m.err, "") << "no trace lines on the echo path";
        EXPECT_EQ(Var(m), "old");
        EXPECT_TRUE(m.tones.empty());
    }
    sim::Machine m(c);
    m.Run("EC \"beep\" /S2");
    EXPECT_EQ(m.out, "beep\n\r");
    EXPECT_EQ(m.tones.size(), 1u);
}

TEST(Startup, HelpCasesShowTheHelpWithoutTouchingTheEnvironment) {
    for (const char* tail : {"", " ", " EC", " /N", " 9", " G \"x\"", " GR"}) {
        sim::Config c = Quiet();
        c.environment.push_back("RUK=old");
        sim::Machine m(c);
        EXPECT_EQ(m.RunTail(tail), 0) << "[" << tail << "]";
        EXPECT_EQ(m.ending, sim::Ending::Exit) << tail;
        EXPECT_NE(m.out.find("  Syntax:  RUK command"), std::string::npos) << tail;
        EXPECT_EQ(Var(m), "old") << tail;
        EXPECT_TRUE(m.tones.empty()) << tail;
    }
}

// A tail that begins with a switch has no command word, whatever the shell
// made of the first file control block: MS-DOS's COMMAND.COM fills it from
// "/S2" as S, which names a command.
TEST(Startup, TailThatBeginsWithASwitchIsTheEchoForm) {
    for (sim::Shell shell : {sim::Shell::MsDos, sim::Shell::FreeCom, sim::Shell::DosBox}) {
        for (const char* tail : {" /S2", "  /S3 /W2", " /S2 \"x\""}) {
            sim::Config c = Quiet();
            c.shell = shell;
            sim::Machine m(c);
            EXPECT_EQ(m.RunTail(tail), 0) << tail << " " << (int)shell;
            EXPECT_EQ(m.ending, sim::Ending::Exit) << tail << " " << (int)shell;
            EXPECT_EQ(m.out.find("Syntax"), std::string::npos) << "a tone instead of the help";
            EXPECT_EQ(m.tones.size(), 1u) << tail << " " << (int)shell;
        }
    }
}

}  // namespace
