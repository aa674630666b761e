// B, BE and BR; V, VE and VC: the screen, the character sets, the video
// mode, the border, the cursor and the Ctrl-Break flag.
#include <gtest/gtest.h>

#include "sim_test.h"

namespace {

// A screen full of text, the cell under the cursor in the given attribute.
void FillScreen(sim::Machine& m, u8 under) {
    for (int r = 0; r < 60; r++)
        for (int c = 0; c < 80; c++) m.PutCell((u8)r, (u8)c, 'x', 0x07);
    m.SetCursor(5, 7);
    m.PutCell(5, 7, 'x', under);
}

bool Blank(const sim::Machine& m, int rows, u8 attribute) {
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < 80; c++)
            if (m.ScreenChar(r, c) != ' ' || m.ScreenAttribute(r, c) != attribute) return false;
    return true;
}

TEST(Blank, ClearsTheWholeScreenAndHandsBackTheOldAttribute) {
    struct {
        const char* args;
        u8 under;     // the attribute at the cursor
        u8 rowByte;   // 0040:0084h: rows minus one, or 0 on a display without it
        const char* result;
        int exitCode;
        u8 fill;
        int rowsAfter;
    } cases[] = {
        {"B", 0x07, 24, "7", 7, 0x07, 25},
        {"B 31", 0x07, 24, "7", 7, 0x1F, 25},
        {"B $1F", 0x07, 24, "7", 7, 0x1F, 25},
        {"B #A", 0x07, 24, "7", 7, 0x41, 25},
        {"B 287", 0x07, 24, "7", 7, 0x1F, 25},  // the low 8 bits
        {"BE 1F", 0x07, 24, "7", 7, 0x1F, 25},  // hexadecimal without its "$"
        {"BE $1F", 0x07, 24, "7", 7, 0x1F, 25},
        {"BE #A", 0x07, 24, "7", 7, 0x00, 25},  // "$#A" has no digits
        {"BE", 0x1F, 24, "1F", 31, 0x1F, 25},
        {"B /H", 0x1F, 24, "1F", 31, 0x1F, 25},
        {"B /A", 0x07, 24, "7", 7, 0x70, 25},   // reverse, without blink and intensity
        {"B /A", 0x1F, 24, "31", 31, 0x71, 25},
        {"B /A", 0x8F, 24, "143", 143, 0x70, 25},
        {"B /A30", 0x07, 24, "7", 7, 0x1E, 25},
        {"B 5 /A30", 0x07, 24, "7", 7, 0x1E, 25},  // /A wins over the argument
        {"B /X", 0x07, 24, "25", 25, 0x07, 25},
        {"B /X", 0x07, 49, "50", 50, 0x07, 50},
        {"BE /X", 0x07, 24, "19", 25, 0x07, 25},
        {"BE /X", 0x07, 49, "32", 50, 0x07, 50},
        {"B /X", 0x07, 0, "25", 25, 0x07, 25},  // no row count: 25 rows
        // a character set first: 8x14 up to /W25, 8x8 beyond (signed)
        {"B /W50 /X", 0x07, 24, "50", 50, 0x07, 50},
        {"B /W26 /X", 0x07, 24, "50", 50, 0x07, 50},
        {"B /W25 /X", 0x07, 24, "28", 28, 0x07, 28},
        {"B /W40000 /X", 0x07, 24, "28", 28, 0x07, 28},
        {"B /W50 /X", 0x07, 49, "50", 50, 0x07, 50},
        {"B /W14 /X", 0x07, 49, "28", 28, 0x07, 28},
    };
    for (const auto& c : cases) {
        sim::Config config = Quiet();
        config.screenRows = c.rowByte == 49 ? 50 : 25;
        sim::Machine m(config);
        m.SetByte(sim::Bios(BiosData::Rows), c.rowByte);
        FillScreen(m, c.under);
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args;
        EXPECT_EQ(Var(m), c.result) << c.args;
        EXPECT_EQ(m.rows, c.rowsAfter) << c.args;
        EXPECT_TRUE(Blank(m, c.rowsAfter, c.fill)) << c.args;
        EXPECT_EQ(m.ScreenChar(c.rowsAfter, 0), 'x') << c.args << ": only the screen's rows";
        EXPECT_EQ(m.CursorRow() * 100 + m.CursorColumn(), 0) << c.args;
    }
}

TEST(Blank, BreakFlag) {
    struct {
        u8 before;
        const char* args;
        const char* result;
        u8 after;
    } cases[] = {
        {1, "BR", "1", 1},
        {0, "BR", "0", 0},
        {1, "BR 0", "1", 0},
        {0, "BR 1", "0", 1},
        {0, "BR $1", "0", 1},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.breakFlag = c.before;
        FillScreen(m, 0x07);
        EXPECT_EQ(m.Run(c.args), c.before) << c.args;
        EXPECT_EQ(Var(m), c.result) << c.args;
        EXPECT_EQ(m.breakFlag, c.after) << c.args;
        EXPECT_EQ(m.ScreenChar(0, 0), 'x') << "BR leaves the screen alone";
    }
}

TEST(Video, ModeAndBorder) {
    struct {
        const char* args;
        u8 mode, border;  // before
        const char* result;
        int exitCode;
        u8 modeAfter, borderAfter;
    } cases[] = {
        {"V", 0x03, 0, "3", 3, 0x03, 0},
        {"V 19", 0x03, 0, "3", 3, 0x13, 0},
        {"V 134", 0x03, 0, "3", 3, 0x0D, 0},   // only two digits count
        {"V 1", 0x13, 0, "19", 19, 0x01, 0},
        {"V", 0x83, 0, "131", 131, 0x83, 0},   // mode 3, its memory kept
        {"V /H", 0x13, 0, "13", 19, 0x13, 0},
        {"VE", 0x03, 5, "5", 5, 0x03, 5},
        {"VE 1", 0x03, 0, "0", 0, 0x03, 1},
        {"VE 15", 0x03, 9, "9", 9, 0x03, 15},
        // what is not a digit is refused, not sent to the BIOS
        {"V x", 0x03, 0, "old", 0, 0x03, 0},
        {"V 3x", 0x03, 0, "old", 0, 0x03, 0},
        {"V $13", 0x03, 0, "old", 0, 0x03, 0},
        {"VE ;", 0x03, 2, "old", 0, 0x03, 2},
    };
    for (const auto& c : cases) {
        sim::Config config = Quiet();
        config.environment.push_back("RUK=old");
        sim::Machine m(config);
        m.SetVideoMode(c.mode);
        m.border = c.border;
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args;
        EXPECT_EQ(Var(m), c.result) << c.args;
        EXPECT_EQ(m.Byte(sim::Bios(BiosData::VideoMode)) | (m.Byte(sim::Bios(BiosData::VideoControl)) & 0x80), c.modeAfter)
            << c.args;
        EXPECT_EQ(m.border, c.borderAfter) << c.args;
        EXPECT_EQ(m.err, std::string(c.result) == "old" ? "Invalid command\a\r\n" : "") << c.args;
    }
}

TEST(Video, CursorShapeAndPosition) {
    struct {
        const char* args;
        u16 shape, position;  // before; position: row high, column low
        const char* result;
        int exitCode;         // always from the old shape
        u16 shapeAfter, positionAfter;
    } cases[] = {
        {"VC", 0x0607, 0x0300, "1543", 0x67, 0x0607, 0x0300},
        {"VC /H", 0x0607, 0x0300, "607", 0x67, 0x0607, 0x0300},
        {"VC 1543", 0x0D0E, 0x0300, "3342", 0xDE, 0x0607, 0x0300},
        {"VC $0607", 0x0D0E, 0x0300, "3342", 0xDE, 0x0607, 0x0300},
        {"VC $0A05 /X", 0x0607, 0x0300, "768", 0x67, 0x0607, 0x0A05},
        {"VC 0", 0x0607, 0x0300, "1543", 0x67, 0x0607, 0x0300},
        {"VC 0 /X", 0x0D0E, 0x0300, "768", 0xDE, 0x0D0E, 0x0300},
        {"VC", 0x2F0E, 0x0300, "12046", 0xFE, 0x2F0E, 0x0300},  // start line's low 4 bits
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.SetWord(sim::Bios(BiosData::CursorShape), c.shape);
        m.SetCursor(High(c.position), Low(c.position));
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args;
        EXPECT_EQ(Var(m), c.result) << c.args;
        EXPECT_EQ(m.Word(sim::Bios(BiosData::CursorShape)), c.shapeAfter) << c.args;
        EXPECT_EQ(Word(m.CursorRow(), m.CursorColumn()), c.positionAfter) << c.args;
    }
}

}  // namespace
