// X and XE: running a child program, and this program's own path.
#include <gtest/gtest.h>

#include "platform/prefix.h"
#include "sim_test.h"

namespace {

// Runs X and XE on simulated machines and compares what the child was given with what RUK reports
// back. WithChild lays out a disk with one scripted program, a directory and some text files. Each
// table row builds its own machine, so neither a launch in m.disks.runs nor a variable carries
// over to the next row. The eleven spaces are the 8+3 name field of a file control block that no
// argument fills.
const std::string blank(11, ' ');

// C:\CHILD.COM ends with return code 3; C:\DOS is a directory;
// C:\README.TXT and C:\HELLO.BAT are text.
sim::Machine WithChild(sim::Program child = {3, 0}) {
    sim::Machine m(Quiet());
    m.files["C:\\CHILD.COM"] = sim::File{"child"};
    // The file entry above makes the name exist; this one, under the same path, says how the
    // program ends. The text files get none.
    m.disks.programs["C:\\CHILD.COM"] = child;
    m.AddDirectory("C:\\DOS");
    m.files["C:\\README.TXT"] = sim::File{"text"};
    m.files["C:\\HELLO.BAT"] = sim::File{"@echo hello\r\n"};
    return m;
}

TEST(Execute, WhatTheChildReceives) {
    struct {
        const char* args;
        // The tail is a length byte, the text and a CR that is not counted: A:*.* C:\TEMP has 13
        // characters, hence 0Dh. Each control block begins with a drive number, 0 for none given,
        // 1 for A:, 3 for C:, and a star becomes question marks. Zero bytes are built with an
        // explicit length because a plain literal would end at them.
        std::string tail, fcb1, fcb2;
    } cases[] = {
        {"X \"CHILD.COM\" 'FILE.TXT'", "\x08" "FILE.TXT\r", std::string(1, 0) + "FILE    TXT", std::string(1, 0) + blank},
        {"X \"CHILD.COM\" FILE.TXT", "\x08" "FILE.TXT\r", std::string(1, 0) + "FILE    TXT", std::string(1, 0) + blank},
        {"X \"CHILD.COM\" 'A:*.* C:\\TEMP'", "\x0D" "A:*.* C:\\TEMP\r", "\x01???????????", "\x03" + blank},
        {"X \"CHILD.COM\" '  one  two three '", "\x11  one  two three \r", std::string(1, 0) + "ONE        ",
         std::string(1, 0) + "TWO        "},
        {"X \"CHILD.COM\" 'it''s'", "\x05it''s\r", std::string(1, 0) + "IT''S      ", std::string(1, 0) + blank},
        {"X \"CHILD.COM\"", std::string("\0\r", 2), std::string(1, 0) + blank, std::string(1, 0) + blank},
        {"X \"CHILD.COM\" /V-", std::string("\0\r", 2), std::string(1, 0) + blank, std::string(1, 0) + blank},
        {"X \"CHILD.COM\"ARG", "\x03" "ARG\r", std::string(1, 0) + "ARG        ", std::string(1, 0) + blank},
        {"X \"child.com\" 'B:ONE.DAT TWO'/VX", "\x0D" "B:ONE.DAT TWO\r", "\x02ONE     DAT",
         std::string(1, 0) + "TWO        "},
    };
    for (const auto& c : cases) {
        sim::Machine m = WithChild();
        EXPECT_EQ(m.Run(c.args), 3) << c.args;
        // Ends the test if nothing was launched, since the next line would index an empty vector.
        ASSERT_EQ(m.disks.runs.size(), 1u) << c.args;
        const sim::ChildRun& run = m.disks.runs[0];
        EXPECT_EQ(run.path, "C:\\CHILD.COM") << c.args;
        EXPECT_EQ(run.environment, 0) << "a copy of RUK's environment";
        EXPECT_EQ(run.tail, c.tail) << c.args;
        EXPECT_EQ(run.fcb1, c.fcb1) << c.args;
        EXPECT_EQ(run.fcb2, c.fcb2) << c.args;
    }
}

TEST(Execute, HowTheChildEnded) {
    struct {
        sim::Program child;
        const char* switches;
        // A normal end gives the child's code in both places. The other ends leave no result and
        // exit with 20 plus the termination type, so {9, 2} gives 22 and the 9 is lost.
        const char* result;
        int exitCode;
    } cases[] = {
        {{3, 0}, "", "3", 3},
        {{0, 0}, "", "0", 0},
        {{255, 0}, " /H", "FF", 255},
        {{21, 0}, "", "21", 21},         // told apart from a Ctrl-C by the result
        {{0, 1}, "", "<absent>", 21},   // Ctrl-C or Ctrl-Break
        {{9, 2}, "", "<absent>", 22},   // critical-error abort
        {{0, 3}, "", "<absent>", 23},   // resident
    };
    for (const auto& c : cases) {
        sim::Machine m = WithChild(c.child);
        std::string args = std::string("X \"CHILD.COM\"") + c.switches;
        EXPECT_EQ(m.Run(args), c.exitCode) << args << " " << (int)c.child.termination;
        EXPECT_EQ(Var(m), c.result) << args << " " << (int)c.child.termination;
    }
}

TEST(Execute, Failures) {
    struct {
        const char* args;
        // These are DOS error numbers: 2 file not found, 3 path not found, 5 access denied, 11 bad
        // format.
        int exitCode;
    } cases[] = {
        {"X \"NONE.COM\"", 2},
        {"X \"NODIR\\A.COM\" 'x'", 3},
        {"X \"DOS\"", 5},
        {"X \"HELLO.BAT\"", 11},  // DOS would run the text as code
        {"X \"C:\\hello.bat\" 'x'", 11},
        {"X", 2},
        {"X 'FILE.TXT'", 2},
        {"X \"Q:\\A.COM\"", 3},
    };
    for (const auto& c : cases) {
        sim::Machine m = WithChild();
        // Leaves a value behind first, so that an absent variable proves X removed it.
        m.Run("Z \"old\"");
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args;
        EXPECT_EQ(Var(m), "<absent>") << c.args;
        EXPECT_TRUE(m.disks.runs.empty()) << c.args;
        u32 prefix = m.Linear(m.ruk.prefix, 0);
        EXPECT_EQ(m.Word(prefix + Prefix::Exit), Prefix::ExitInstruction) << "the prefix keeps its INT 20h";
    }
    sim::Machine m = WithChild({3, 0, 0x9000});
    EXPECT_EQ(m.Run("X \"CHILD.COM\""), 8) << "not enough memory";
    // Any other file goes to DOS, which loads a file without an EXE header
    // as a .COM image, text included.
    m.Run("X \"README.TXT\"");
    EXPECT_EQ(m.ending, sim::Ending::Hang);
}

TEST(Execute, OwnPath) {
    sim::Machine m(Quiet());
    // The exit code is the character code of the drive letter: 67 is C, 65 is A.
    EXPECT_EQ(m.Run("XE"), 67);
    EXPECT_EQ(Var(m), "C:\\RUK.COM");
    m.SetProgramPath("C:\\UTIL\\RUK.EXE");
    EXPECT_EQ(m.Run("XE 'ignored' /H"), 67);
    EXPECT_EQ(Var(m), "C:\\UTIL\\RUK.EXE");
    m.SetProgramPath("A:\\R.COM");
    EXPECT_EQ(m.Run("XE"), 65);
    EXPECT_EQ(Var(m), "A:\\R.COM");
    // An environment without strings has its final zero first.
    sim::Config c;
    c.environment.clear();
    sim::Machine empty(c);
    EXPECT_EQ(empty.Run("XE"), 67);
    EXPECT_EQ(Var(empty), "C:\\RUK.COM");
}

}  // namespace
