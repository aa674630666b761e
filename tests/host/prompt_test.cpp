// Prompts on standard output and on the screen, line ends and screen echo.
#include <gtest/gtest.h>

#include "console/prompt.h"
#include "core/command_line.h"
#include "platform/sim/machine.h"

namespace {

class Prompt : public ::testing::Test {
protected:
    void Parse(const std::string& tail) {
        m.Prepare(tail);
        ParseCommandTail(0x83);
    }
    void Cursor(int row, int column) { m.SetCursor((u8)row, (u8)column); }
    sim::Machine m;
};

TEST_F(Prompt, StandardOutputWithoutAttribute) {
    std::string text(100, 'p');
    Parse(" Z \"" + text + "\"");
    ShowPrompt();
    EXPECT_EQ(m.out, text) << "the whole prompt, however long";
    Parse(" Z \"a\abc\"");
    ShowPrompt();
    EXPECT_EQ(m.out, "a\abc");
    EXPECT_EQ(m.bells, 1) << "the console sounds the BEL";
}

TEST_F(Prompt, ScreenWithAttribute) {
    Cursor(3, 10);
    Parse(" Z \"" + std::string(100, 'q') + "\" /A5");
    ShowPrompt();
    EXPECT_EQ(m.out, "");
    EXPECT_EQ(m.CursorRow(), 3);
    EXPECT_EQ(m.CursorColumn(), 10 + 79) << "at most 79 characters, no wrap of the cursor";
    EXPECT_EQ(m.ScreenChar(3, 10), 'q');
    EXPECT_EQ(m.ScreenAttribute(3, 79), 5);
    EXPECT_EQ(m.ScreenChar(4, 0), 'q') << "the cells run on into the next row";
    EXPECT_EQ(m.ScreenChar(4, 8), 'q');
    EXPECT_EQ(m.ScreenChar(4, 9), ' ');
}

TEST_F(Prompt, ReverseOfTheAttributeUnderTheCursor) {
    const std::pair<u8, u8> cases[] = {{0x07, 0x70}, {0x1F, 0x71}, {0x8F, 0x70}};
    for (const auto& c : cases) {
        Cursor(0, 0);
        m.PutCell(0, 0, 'x', c.first);
        Parse(" Z \"a\x07\" /A");
        ShowPrompt();
        EXPECT_EQ(m.ScreenAttribute(0, 0), c.second) << (int)c.first;
        EXPECT_EQ(m.ScreenChar(0, 1), 7) << "a control character is a glyph here";
        EXPECT_EQ(m.CursorColumn(), 2);
        EXPECT_EQ(m.bells, 0);
    }
}

TEST_F(Prompt, NothingToShow) {
    for (const char* tail : {" Z /A", " Z", " Z \"\" /A", " Z \"\""}) {
        Cursor(5, 5);
        Parse(tail);
        ShowPrompt();
        EXPECT_EQ(m.out, "") << tail;
        EXPECT_EQ(m.CursorColumn(), 5) << tail;
        EXPECT_EQ(m.ScreenChar(5, 5), ' ') << tail;
    }
}

TEST_F(Prompt, RedirectedOutputStillShowsTheScreenPrompt) {
    m.stdoutIsConsole = false;
    Cursor(0, 0);
    Parse(" Z \"Name\" /A31");
    ShowPrompt();
    NewLine();
    EXPECT_EQ(m.ScreenRow(0).substr(0, 4), "Name");
    EXPECT_EQ(m.out, "\n\r") << "only the line end goes into the file";
}

TEST_F(Prompt, LineEnds) {
    Cursor(2, 7);
    Parse(" Z");
    NewLine();
    ScreenNewLine();
    EXPECT_EQ(m.out, "\n\r");
    EXPECT_EQ(m.CursorColumn(), 0);
    EXPECT_EQ(m.CursorRow(), 4) << "one row from each path";
    Parse(" Z /N");
    NewLine();
    ScreenNewLine();
    EXPECT_EQ(m.out, "");
    EXPECT_EQ(m.CursorRow(), 4);
}

TEST_F(Prompt, ScreenEcho) {
    Parse(" Z");
    Cursor(1, 1);
    ScreenEcho('x');
    EXPECT_EQ(m.ScreenChar(1, 1), ' ') << "only under /O";
    Parse(" Z /O");
    m.PutCell(1, 1, ' ', 0x1E);
    ScreenEcho('x');
    EXPECT_EQ(m.ScreenChar(1, 1), 'x');
    EXPECT_EQ(m.ScreenAttribute(1, 1), 0x1E) << "the cell keeps its attribute";
    EXPECT_EQ(m.CursorColumn(), 2);
    ScreenEcho('\b');
    EXPECT_EQ(m.CursorColumn(), 1);
    EXPECT_EQ(m.ScreenChar(1, 1), 'x') << "a backspace erases nothing";
    Cursor(1, 0);
    ScreenEcho('\b');
    EXPECT_EQ(m.CursorColumn(), 0xFF);
    EXPECT_EQ(m.out, "");
}

}  // namespace
