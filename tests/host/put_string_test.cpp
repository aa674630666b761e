// Z and ZE: the sources of the text and the shaping they share.
#include <gtest/gtest.h>

#include "sim_test.h"

namespace {

TEST(PutString, Shaping) {
    const RunCase cases[] = {
        {"Z \"Hello\"", "Hello", 5},
        {"Z \"Hello\" 2", "llo", 3},
        {"Z \"Hello\" 2 /X", "lo", 2},
        {"Z \"Hello\" 5", "<absent>", 0},
        {"Z \"Hello\" 9", "<absent>", 0},
        {"Z \"Hello\" /X", "<absent>", 0},
        {"Z \"Hello\" 5 /X", "<absent>", 0},
        {"Z \"Hello\" /W3", "Hel", 3},
        {"Z \"Hello\" 1 /W3", "ell", 3},
        {"Z \"Hello\" /W1", "H", 72},
        {"Z \"Hello\" /W1 /A", "72", 72},
        {"Z \"Hello\" /W1 /A /H", "48", 72},
        {"Z \"Hello\" 1 /W1", "e", 101},
        {"Z \"A\"", "A", 1},
        {"Z \"  Hi  \" /TL", "Hi  ", 4},
        {"Z \"  Hi  \" /T", "Hi", 2},
        {"Z \"   \" /T", "<absent>", 0},
        {"Z \"a b\" /U", "A\xFF" "B", 3},
        {"Z", "<absent>", 0},
        {"Z \"\"", "<absent>", 0},
        {"Z \"Hello\" $2", "llo", 3},
    };
    for (const RunCase& c : cases) {
        sim::Machine m(Quiet());
        Check(m, c);
    }
}

TEST(PutString, ValueOfAnotherVariable) {
    sim::Config config = Quiet();
    config.environment = {"COMSPEC=C:\\COMMAND.COM", "COMSPEC2=x", "EMPTY=", "r$$=1", "=odd"};
    const RunCase cases[] = {
        {"Z \"&COMSPEC\"", "C:\\COMMAND.COM", 14},
        {"Z \"&comspec\"", "<absent>", 0},   // names compare as typed
        {"Z \"&COMSPE\"", "<absent>", 0},    // only whole names, also first in the block
        {"Z \"&EMPTY\"", "<absent>", 0},
        {"Z \"&NONE\"", "<absent>", 0},
        {"Z \"&COMSPEC\" 3 /W3", "COM", 3},
        {"Z \"&\"", "odd", 3},               // the empty name finds a string beginning with "="
    };
    for (const RunCase& c : cases) {
        sim::Machine m(config);
        Check(m, c);
    }
}

TEST(PutString, LongValueIsCutTo255) {
    sim::Config config = Quiet();
    config.environment.push_back("LONG=" + std::string(300, 'L'));
    config.environmentSize = 1024;
    sim::Machine m(config);
    EXPECT_EQ(m.Run("Z \"&LONG\""), 255);
    EXPECT_EQ(Var(m), std::string(255, 'L'));
}

TEST(PutString, MasterValueGoesToTheParent) {
    sim::Config config = Quiet();
    config.depth = 1;
    config.masterEnvironment = {"TOP=master"};
    sim::Machine m(config);
    EXPECT_EQ(m.Run("Z \"&TOP\" /M"), 6);
    EXPECT_EQ(Var(m), "master");
    EXPECT_EQ(Value(m.MasterEnvironment(), "RUK"), "<absent>");
    EXPECT_EQ(m.Run("Z \"plain\" /M"), 5);
    EXPECT_EQ(Value(m.MasterEnvironment(), "RUK"), "plain") << "without & /M keeps its meaning";
}

TEST(PutString, StandardInputFromAFile) {
    sim::Machine m(Quiet());
    m.stdinIsKeyboard = false;
    m.stdinText = "first line\r\nsecond\r\n";
    EXPECT_EQ(m.Run("ZE \"Name? \" 6"), 4);
    EXPECT_EQ(Var(m), "line");
    EXPECT_EQ(m.out, "Name? first line\r\n\r");
}

// A file ends where DOS's line input would wait for ever: RUK reads the
// line itself, to its CR or line feed, a Ctrl-Z or the end of the file.
TEST(PutString, StandardInputToItsEnd) {
    const struct {
        const char* text;
        const char* result;
        int exitCode;
    } cases[] = {
        {"", "<absent>", 0},        // an empty file
        {"last", "last", 4},        // a last line without its CR
        {"one\r\ntwo\r\n", "one", 3},
        {"one\ntwo\n", "one", 3},    // a line feed ends it too
        {"text\x1a\r\n", "text", 4},  // Ctrl-Z ends a DOS text file
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.stdinIsKeyboard = false;
        m.stdinText = c.text;
        EXPECT_EQ(m.Run("ZE"), c.exitCode) << c.text;
        EXPECT_EQ(m.ending, sim::Ending::Exit) << c.text;
        EXPECT_EQ(Var(m), c.result) << c.text;
    }
}

TEST(PutString, StandardInputFromTheKeyboard) {
    sim::Machine m(Quiet());
    m.Type("Joe\bhn\r");
    EXPECT_EQ(m.Run("ZE \"Name? \" /N"), 4);
    EXPECT_EQ(Var(m), "John");
    EXPECT_EQ(m.ScreenRow(0).substr(0, 10), "Name? John");
}

TEST(PutString, EmptyInputLine) {
    sim::Machine m(Quiet());
    m.stdinIsKeyboard = false;
    m.stdinText = "\r\n";
    EXPECT_EQ(m.Run("ZE"), 0);
    EXPECT_EQ(Var(m), "<absent>");
}

TEST(PutString, LongestInputLine) {
    sim::Config config = Quiet();
    config.environmentSize = 1024;
    sim::Machine m(config);
    m.stdinIsKeyboard = false;
    m.stdinText = std::string(300, 'k') + "\r";
    m.Run("ZE");
    EXPECT_EQ(Var(m), std::string(254, 'k')) << "DOS keeps room for the CR";
    EXPECT_EQ(m.exitCode, 254);
}

}  // namespace
