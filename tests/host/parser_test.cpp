// The command tail parser, called directly on a prepared program prefix.
#include <gtest/gtest.h>

#include "core/command_line.h"
#include "platform/prefix.h"
#include "platform/sim/machine.h"

namespace {

std::string Text(u16 pos, u16 len) {
    if (pos == 0) return "<absent>";
    return std::string((const char*)prefix + pos, len);
}

// Parses the tail as start-up would for its command letters: by default
// from behind a blank and a one-letter command word (83h).
struct Parse {
    sim::Machine m;
    explicit Parse(const std::string& tail, u16 start = Prefix::Tail + 2) {
        m.Prepare(tail);
        line.letters[0] = prefix[Prefix::Fcb1Name];
        line.letters[1] = prefix[Prefix::Fcb1Name + 1];
        ParseCommandTail(start);
    }
    std::string quoted() const { return Text(line.quotedPos, line.quotedLen); }
    std::string second() const { return Text(line.secondPos, line.secondLen); }
    std::string name() const { return std::string((const char*)line.name, line.nameLen); }
};

struct ArgumentCase {
    const char* tail;
    const char* quoted;
    const char* second;
};

TEST(Parser, QuotedAndSecondArguments) {
    const ArgumentCase cases[] = {
        {" Z \"a\" \"b\"", "b", "<absent>"},            // a later quoted argument wins
        {" Z \"abc", "<absent>", "\"abc"},              // unterminated: the quote joins the word
        {" Z 5 \"text\"", "<absent>", "5"},             // a quoted argument after the word is not seen
        {" Z 5/W3", "<absent>", "5"},                   // the slash ends the word
        {" Z 'it''s'", "<absent>", "it''s"},            // a doubled quote stays, both halves
        {" Z 'abc", "<absent>", "abc"},                 // unterminated single quote ends at the CR
        {" Z 'a b' /X", "<absent>", "a b"},
        {" Z \"\"", "", "<absent>"},                    // empty but present
        {" Z \"p\" /W3", "p", ""},                      // slash after the quote: present, empty
        {" Z", "<absent>", "<absent>"},
        {" Z \t\"tab\"\tx", "tab", "x"},
    };
    for (const ArgumentCase& c : cases) {
        Parse p(c.tail);
        EXPECT_EQ(p.quoted(), c.quoted) << c.tail;
        EXPECT_EQ(p.second(), c.second) << c.tail;
    }
}

TEST(Parser, FileNamesOfX) {
    Parse p(" X \"PROG\" 'A:PROG.DAT B:OUT.TXT'");
    EXPECT_EQ(line.secondLen, 20);
    EXPECT_EQ(Text(line.firstFilePos, 10), "A:PROG.DAT");
    EXPECT_EQ(Text(line.secondFilePos, 9), "B:OUT.TXT");
    Parse q(" Z 'A B'");
    EXPECT_EQ(line.firstFilePos, 0);  // only X records words
}

TEST(Parser, WaitValueDependsOnCommand) {
    struct {
        const char* tail;
        u16 wait;
    } cases[] = {
        {" C /W", 0xFFFF}, {" S /W", 0xFFFF}, {" N /W0", 0xFFFF}, {" W /W", 0xFFFF},
        {" R /W", 0},      {" C /W7", 7},     {" C /W#A", 65},    {" R /W 5", 0},
        {" R /W70000", 4464},  // 16-bit wrap
    };
    for (const auto& c : cases) {
        Parse p(c.tail);
        EXPECT_EQ(line.sw.wait, c.wait) << c.tail;
    }
    Parse p(" R /W#A");
    EXPECT_EQ(line.sw.attribute, 0) << "the A after # is the number, not /A";
}

TEST(Parser, AttributeAndSound) {
    struct {
        const char* tail;
        u8 attribute, sound;
        bool soundGiven;
    } cases[] = {
        {" C /A", 0xFF, 1, false}, {" C /A0", 0xFF, 1, false}, {" C /A31", 0x1F, 1, false},
        {" C /A$1F", 0x1F, 1, false}, {" C /S", 0, 0, true}, {" C /S300", 0, 44, true},
        {" C /S$24", 0, 0x24, true},
    };
    for (const auto& c : cases) {
        Parse p(c.tail);
        EXPECT_EQ(line.sw.attribute, c.attribute) << c.tail;
        EXPECT_EQ(line.sw.sound, c.sound) << c.tail;
        EXPECT_EQ(Given(SwitchS), c.soundGiven) << c.tail;
    }
}

TEST(Parser, FlagLetters) {
    struct {
        const char* tail;
        u8 global, local;
    } cases[] = {
        {" C /NX", 0, SwitchN | SwitchX},
        {" C /nx", 0, SwitchN | SwitchX},
        {" C /T", SwitchTL | SwitchTR, 0},
        {" C /T-", SwitchTL, 0},
        {" C /T+", SwitchTR, 0},
        {" C /TR", SwitchTR, 0},
        {" C /tl", SwitchTL, 0},
        {" C /TB", SwitchTL | SwitchTR, 0},
        {" C /TX", SwitchTL | SwitchTR, SwitchX},  // X read again
        {" C /C", 0, SwitchC},
        {" C /E", 0, SwitchX | SwitchE},
        {" C /Y", 0, SwitchX | SwitchE | SwitchY},
        {" C /H/R/U/L/I", SwitchH | SwitchR | SwitchU | SwitchL | SwitchI, 0},
        {" C /M/K", 0, SwitchM | SwitchK},
        {" C /Z/9\t/?", 0, 0},  // not switches: nothing changes
        {" C x y /N", 0, SwitchN},  // a third word is skipped
    };
    for (const auto& c : cases) {
        Parse p(c.tail);
        EXPECT_EQ(line.sw.flags[GlobalFlags], c.global) << c.tail;
        EXPECT_EQ(line.sw.flags[LocalFlags], c.local) << c.tail;
    }
    Parse e(" C /E");
    EXPECT_EQ(line.sw.keyBase, 0x10);
    Parse o(" C /O");
    EXPECT_EQ(line.sw.flags[OutputFlags], SwitchO);
}

TEST(Parser, VariableName) {
    struct {
        const char* tail;
        const char* name;
        bool keepCase;
    } cases[] = {
        {" Z /Vabc", "ABC=", false},
        {" Z /V&abc", "abc=", true},
        {" Z /V=", "r$$=", false},  // empty names keep the built-in one
        {" Z /V", "r$$=", false},
        {" Z /V /N", "r$$=", false},
        {" Z /V-", "-=", false},
        {" Z /V@c:\\out.txt", "@C:\\OUT.TXT=", false},
        {" Z /Vab=cd", "AB=", false},
        {" Z /Vab/N", "AB=", false},
    };
    for (const auto& c : cases) {
        Parse p(c.tail);
        EXPECT_EQ(p.name(), c.name) << c.tail;
        EXPECT_EQ(Given(SwitchVAmpersand), c.keepCase) << c.tail;
    }
    Parse p(" Z /Vab/N");
    EXPECT_TRUE(Given(SwitchN)) << "switches go on after the name";
    Parse q(" Z /Vx /U");
    EXPECT_TRUE(Given(SwitchU));
}

TEST(Parser, ParseNumber) {
    struct {
        const char* text;
        u16 value;
        int consumed;
    } cases[] = {
        {"123x", 123, 3}, {"$1F", 0x1F, 3},   {"$ff", 0xFF, 3}, {"$", 0, 1},
        {"#A", 65, 2},    {"x", 0, 0},        {"65536", 0, 5},  {"65537", 1, 5},
        {"$12345", 0x2345, 6},
    };
    for (const auto& c : cases) {
        sim::Machine m;
        m.Prepare(std::string(" ") + c.text);
        ParseCommandTail(0x83);  // sets the tail's end
        u16 pos = 0x82;
        EXPECT_EQ(ParseNumber(&pos), c.value) << c.text;
        EXPECT_EQ(pos - 0x82, c.consumed) << c.text;
    }
    // "#" at the end of the tail reads the CR and does not step over it.
    sim::Machine m;
    m.Prepare(" #");
    ParseCommandTail(0x83);
    u16 pos = 0x82;
    EXPECT_EQ(ParseNumber(&pos), 13);
    EXPECT_EQ(pos, 0x83);
}

TEST(Parser, SecondArgumentNumber) {
    const std::pair<const char*, u16> cases[] = {
        {" R 12abc", 12}, {" R 'x'", 0}, {" R ''", 0}, {" R", 0}, {" R #A", 65},
    };
    for (const auto& c : cases) {
        Parse p(c.first);
        EXPECT_EQ(SecondArgumentNumber(), c.second) << c.first;
    }
    Parse p(" N 10 /W3");
    WValueFromArgument();
    EXPECT_EQ(line.sw.wait, 3) << "/W wins over the argument";
    Parse q(" N 10");
    WValueFromArgument();
    EXPECT_EQ(line.sw.wait, 10);
}

TEST(Parser, NeverReadsPastTheTail) {
    // A tail too short for the fixed scan start, and one whose length byte
    // lies: the parse stays inside the tail.
    sim::Machine m;
    m.Prepare("C");
    prefix[0x83] = '"';  // stale bytes behind the CR
    prefix[0x84] = 'x';
    line.letters[0] = 'C';
    ParseCommandTail(0x83);
    EXPECT_EQ(line.quotedPos, 0);
    EXPECT_EQ(line.secondPos, 0);
    m.Prepare(" Z \"abc\"");
    prefix[Prefix::TailLength] = 0xFF;
    memset(prefix + 0x89, 'x', 0x77);  // no CR anywhere after the text
    ParseCommandTail(0x83);
    EXPECT_EQ(line.quotedLen, 3);
    EXPECT_LE(line.secondPos + line.secondLen, 0x100);
}

}  // namespace
