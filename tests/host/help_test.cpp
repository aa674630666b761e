// The help screens: the pages byte for byte, what each
// answer to a pager prompt does, time-outs, Ctrl-Break, and the screen.
#include <gtest/gtest.h>

#include "platform/sim/keys.h"
#include "sim_test.h"

namespace {

namespace key = sim::key;

const char* const page1Lines[] = {
    "  Syntax:  RUK command argument(s) /switches       More Instructions: RUK.DOC",
    "Purpose          Command Argument(s) Switches Environment ErrorLevel Extended",
    "---------        ------- ----------- ---[/]-- --(RUK=)--- --(Exit)-- --[E]---",
    "          --------- String Handling and Screen I/O Commands --------",
    "Echo             EC   \"prompt\"            ANS  --         --          --",
    "Get character    C[E][\"prompt\"][chars]    All  ASCII Char ASCII code No Echo",
    "aNswer yes or no N[E][\"prompt\"][seconds]  All  ASCII Char ASCII code No Echo",
    "Get string       S[E][\"prompt\"][pattern]  All  String     Length     Echo .",
    "Put string (Zap) Z   [\"string|&var\"][skip]AWX  String     Length     --",
    "Standard Input   ZE  [\"prompt\"] [skip]    AWX  String     Length     --",
    "In String        #[E] \"string\" ['arg']    WX   Position in string    Extract",
    "Moving Text      T[E] \"filespec\" [chars]  EX   ASCII Char ASCII code No Echo",
    "Key waiting      I[E][\"prompt\"]           AEX  --Character Waiting-- Get Char",
    "Keyboard bUffer  U[E][\"chars\"][num][/Wnum]W    [E]Locks   Length     Caps/Num",
    "   For UE:[num]=test, [/Wnum]=set:16=Scroll Lock, 32=Num Lock, 64=Caps Lock",
    "'Rithmetic       R [\"+-*/!=&#^~\"] num [/Wnum] AW Result   Result",
    "Blank Screen     B[E] [New attribute]     AWX  --Old attribute--     HexAttr",
    "Video mode/bordr V[E] [New mode|color]         --Old mode/color--    Border",
    "Video Cursor     VC   [Type|Position/X]     X  --Old type/posit--    --",
    "Date and Time    H[E] [\"prompt\"] code    ACSWX Value      Value      Strng/Ctry",
    " Code:1=DoW 2=DoM 4=Mon 8=Yr 16=Hr 32=Min 64=Sec 128=odd/even 256=100ths 512=yy",
};

const char* const page2Lines[] = {
    "          --------- Disk and File Commands --------",
    "File size        F[E] filespec[/Wdiv/X/A] AEWX Bytes/Hex  KB/Wdiv    Kb/10",
    "File date        F[E] filespec /E/Wcode   ACES Value      Value      Strng/Ctry",
    "  /E required, /W codes: 2, 4, 8, 16, 32, 64, 512 as for RUK H[E]",
    "Full Path        FP   filespec                 Fullpath   Length     --",
    "Disk free space  K[E] [drive] [/Wdiv]     AWX  Kilobytes  KB/10/Wdiv Kb/100",
    "Disk capacity    Q[E] [drive] [/Wdiv]     AWX  Kilobytes  KB/10/Wdiv Kb/100",
    "Volume label     L[E] [\"label\"][drive]    AXH  Label      1=yes,0=no Match",
    "EXEC      X[E] \"d:\\path\\program.ext\" 'args'    Exit[Path] Exit[Drive] Path",
    "Current dir      Y    [drive]                  Directory  Level:Root=0",
    "Current drive    YE          (boot drive /X)   Drive      Drive:A=0",
    "          --------- Memory and System Commands --------",
    "Environment left E[E] (full size /X)           Bytes      Bytes      Bytes/10",
    "Memory free/Ext  M[E] (full size /X)     EWdiv Kilobytes  KB/MB/Wdiv Exit/10",
    "Break Flag       BR [New flag 1=on, 0=off]         Old flag           --",
    "Printer(PRN)     P[E] [\"prompt\"] [test]   X    1=yes,0=no 1=yes,0=no Init",
    "DOS Version      D[E]                          Major Vers MajorMinor MinorEnv",
    "DESQview Version DV                            Major Vers MajorMinor  --",
    "4DOS Version     4                             Major Vers MajorMinor  --",
    "Windows          4E                            1=yes,0=no 1=yes,0=no  --",
    "Coprocessor/CPU  7[E]                          1=yes,0=no 1=yes,0=no CPU Type",
    "ANSI.SYS/Model   A[E]                          1=yes,0=no 1=yes,0=no PC Model",
    "Warm/Cold Boot   W[E] [\"prompt\"][arg]          If arg:1=warm, 0=cold ColdBoot",
};

const char* const page3Lines[] = {
    " Surrogates: }=Carriage Return, ~=Escape, Alt-255=Space/Blank.",
    " GLOBAL SWITCHES: (apply to most commands if appropriate)",
    "  /H Hex output, /M Master Env, /R Return Code in Environment, /U /L case",
    "  /B flush key Buffer, /TL/TR/T Trim Left/Right/Both, /V[&]var=, /V- No var",
    " WINDOWS NT solutions: (see RUK28NEW.DOC) /O for redirected output with >>",
    "  /V@filespec append the environment variable to the specified file",
    " LOCAL SWITCHES: (action depends on the command)",
    "  /A[num] Attribute [\"prompt\"], All bytes [F], ASCII [R] /N No CR",
    "  /K 10 second timeout Kountdown, /S[n] Sound control/Date format",
    "  /C suppress Ctrl-Break during input [C,S,N], Compressed date [H,F/E]",
    "  /E /X EXtended keys or EXtra feature, /W[num] Wait or numerical value",
    " See RUK.DOC for additional features and BATch programming instructions.",
    " See RUK28NEW.DOC for new and changed features in Version 2.8.",
};

template <size_t N>
std::string Join(const char* const (&lines)[N]) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

const std::string page1 = Join(page1Lines), page2 = "\r" + Join(page2Lines), page3 = "\r" + Join(page3Lines);

// The banner as start-up shows it on a first run.
std::string Banner() {
    sim::Machine m;
    m.Run("Z /V-");
    return m.out;
}

// What standard output receives: the banner and page 1, page 2, page 3,
// each followed by the CR written after its prompt.
const std::string P1 = Banner() + page1 + "\r", P2 = page2 + "\r", P3 = page3 + "\r";

const u16 Wait = 0xFFFF;  // no key: the prompt's 15 seconds run out

// Answers to the prompts, one after another: each key a second after the
// previous answer.
void Answer(sim::Machine& m, const std::vector<u16>& answers) {
    double t = 0;
    for (u16 a : answers) {
        if (a == Wait) {
            t += 15;
        } else {
            t += 1;
            m.PressAfter(t, a);
        }
    }
}

bool Shows(const sim::Machine& m, const std::string& text) {
    for (int r = 0; r < m.rows; r++)
        if (m.ScreenRow(r).compare(0, text.size(), text) == 0) return true;
    return false;
}

bool AllIn(const sim::Machine& m, u8 attribute) {
    for (int r = 0; r < m.rows; r++)
        for (int c = 0; c < 80; c++)
            if (m.ScreenAttribute(r, c) != attribute) return false;
    return true;
}

bool Empty(const sim::Machine& m, u8 attribute) {
    for (int r = 0; r < m.rows; r++)
        for (int c = 0; c < 80; c++)
            if (m.ScreenChar(r, c) != ' ' || m.ScreenAttribute(r, c) != attribute) return false;
    return true;
}

double Seconds(const sim::Machine& m) { return (double)(m.now / 10000) / 100 - 8 * 3600; }

TEST(Help, EachAnswerToEachPrompt) {
    const char* const end1 = page1Lines[20];
    const char* const end2 = page2Lines[22];
    const char* const end3 = page3Lines[12];
    struct {
        const char* what;
        std::vector<u16> answers;
        std::string out;
        const char* shown;  // a line left on the screen; nullptr: a blank screen
        const char* gone;   // a line that a new start has cleared away
    } cases[] = {
        {"page 1, Esc", {key::Esc}, P1, end1, nullptr},
        {"page 1, Enter", {key::Enter, key::Esc}, P1 + P2, end2, nullptr},
        {"page 1, space", {key::Space, key::Esc}, P1 + P2, end2, nullptr},
        {"page 1, PgUp", {key::PgUp, key::Esc}, P1 + P2, end2, nullptr},
        {"page 1, no key", {Wait, key::Esc}, P1 + P2, end2, nullptr},
        {"page 2, Esc", {key::Space, key::Esc}, P1 + P2, end2, nullptr},
        {"page 2, Enter", {key::Space, key::Enter, key::Esc}, P1 + P2 + P3, end3, nullptr},
        {"page 2, space", {key::Space, key::Space, key::Esc}, P1 + P2 + P3, end3, nullptr},
        {"page 2, PgUp", {key::Space, key::PgUp, key::Esc}, P1 + P2 + P1, end1, end2},
        {"page 2, no key", {key::Space, Wait, key::Esc}, P1 + P2 + P3, end3, nullptr},
        {"page 3, Esc", {key::Space, key::Space, key::Esc}, P1 + P2 + P3, end3, nullptr},
        {"page 3, Enter", {key::Space, key::Space, key::Enter}, P1 + P2 + P3, nullptr, end3},
        {"page 3, space", {key::Space, key::Space, key::Space}, P1 + P2 + P3, end3, nullptr},
        {"page 3, PgUp", {key::Space, key::Space, key::PgUp, key::Esc}, P1 + P2 + P3 + P1, end1, end3},
        {"page 3, no key", {key::Space, key::Space, Wait}, P1 + P2 + P3, end3, nullptr},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        Answer(m, c.answers);
        EXPECT_EQ(m.Run(""), 0) << c.what;
        EXPECT_EQ(m.ending, sim::Ending::Exit) << c.what;
        EXPECT_EQ(m.out, c.out) << c.what;
        if (c.shown) {
            EXPECT_TRUE(Shows(m, c.shown)) << c.what;
        } else {
            EXPECT_TRUE(Empty(m, 0x07)) << c.what;
        }
        if (c.gone) {
            EXPECT_FALSE(Shows(m, c.gone)) << c.what;
        }
        EXPECT_EQ(m.CursorColumn(), 0) << c.what;
    }
}

TEST(Help, KeysTypedAheadAreLostAtEachPrompt) {
    // Esc typed before the help starts never answers a prompt: each prompt
    // waits its 15 seconds.
    sim::Machine m(Quiet());
    m.StoreKey(key::Esc);
    m.StoreKey(key::Esc);
    m.Run("");
    EXPECT_EQ(m.out, P1 + P2 + P3);
    EXPECT_NEAR(Seconds(m), 45, 1);
}

TEST(Help, PromptsTimeOutWithACountdown) {
    sim::Machine m(Quiet());
    m.Run("");
    EXPECT_EQ(m.out, P1 + P2 + P3);
    const std::string countdown = "9\b8\b7\b6\b5\b4\b3\b2\b1\b0\b*\b";
    EXPECT_EQ(m.err, countdown + countdown + countdown);
    EXPECT_NEAR(Seconds(m), 45, 1);
    // the countdown starts 5 seconds into a prompt
    struct {
        double at;
        const char* err;
    } keys[] = {{4.5, "*\b"}, {5.5, "9\b*\b"}, {14.5, "9\b8\b7\b6\b5\b4\b3\b2\b1\b0\b*\b"}};
    for (const auto& k : keys) {
        sim::Machine n(Quiet());
        n.PressAfter(k.at, key::Esc);
        n.Run("");
        EXPECT_EQ(n.err, k.err) << k.at;
    }
}

TEST(Help, RefusedKeys) {
    struct {
        const char* args;
        std::vector<std::pair<double, u16>> keys;
        std::string out;
        double ends;
    } cases[] = {
        // P (or any key outside the list) rings and ends the time limit
        {"", {{1, 'p'}, {25, key::Space}, {26, key::Esc}}, P1.substr(0, P1.size() - 1) + "\a\r" + P2, 26},
        // under /I it starts a new 15-second wait
        {"/I", {{1, 'p'}, {25, key::Space}, {26, key::Esc}}, P1.substr(0, P1.size() - 1) + "\a\r" + P2 + P3, 26},
        // Ctrl-C is a key like any other under the pager's /C
        {"", {{1, key::CtrlC}, {2, key::Esc}}, P1.substr(0, P1.size() - 1) + "\a\r", 2},
        // with /E the gray PgUp comes with E0h and is refused; the one on
        // the numeric keypad still starts again
        {"/E", {{1, key::Space}, {2, key::GrayPgUp}, {3, key::PgUp}, {4, key::Esc}},
         P1 + P2.substr(0, P2.size() - 1) + "\a\r" + P1, 4},
        {"", {{1, key::Space}, {2, key::GrayPgUp}, {3, key::Esc}}, P1 + P2 + P1, 3},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        for (const auto& [at, k] : c.keys) m.PressAfter(at, k < 0x80 ? sim::KeyOf((u8)k) : k);
        EXPECT_EQ(m.Run(c.args), 0) << c.args;
        EXPECT_EQ(m.out, c.out) << c.args;
        EXPECT_NEAR(Seconds(m), c.ends, 0.1) << c.args;
    }
}

TEST(Help, CtrlBreakEndsTheWaitsForTheRestOfTheHelp) {
    // A break in a timed wait is a time-out, and every later wait of the
    // run ends at once: the pages follow one another, with no final clear.
    sim::Machine m(Quiet());
    m.CtrlBreakAfter(2);
    EXPECT_EQ(m.Run(""), 0);
    EXPECT_EQ(m.ending, sim::Ending::Exit);
    EXPECT_EQ(m.out, P1 + P2 + P3);
    EXPECT_EQ(m.err, "*\b*\b*\b");
    EXPECT_NEAR(Seconds(m), 2, 0.1);
    EXPECT_TRUE(Shows(m, page3Lines[12]));
    // once a refused key has made the wait untimed, a break is refused too
    sim::Machine n(Quiet());
    n.PressAfter(1, sim::KeyOf('p'));
    n.CtrlBreakAfter(2);
    n.PressAfter(3, key::Space);
    EXPECT_EQ(n.Run(""), 0);
    EXPECT_EQ(n.out, P1.substr(0, P1.size() - 1) + "\a\a\r" + P2 + P3);
    EXPECT_NEAR(Seconds(n), 3, 0.1);
}

TEST(Help, ScreenAndAttributes) {
    {
        // /A: the screen and the prompt areas in that attribute
        sim::Machine m(Quiet());
        m.PressAfter(1, key::Esc);
        m.Run("/A30");
        EXPECT_TRUE(Shows(m, page1Lines[0]));
        EXPECT_TRUE(AllIn(m, 0x1E));
    }
    {
        // a second argument plays no part, also when the help starts again
        sim::Machine m(Quiet());
        Answer(m, {key::Space, key::PgUp, key::Esc});
        m.Run("G 31");
        EXPECT_TRUE(Shows(m, page1Lines[0]));
        EXPECT_TRUE(AllIn(m, 0x07));
    }
    {
        // the attribute found by the first clearing serves the last one:
        // /A alone reverses 07h once, not twice
        sim::Machine m(Quiet());
        Answer(m, {key::Space, key::Space, key::Enter});
        m.Run("/A");
        EXPECT_TRUE(Empty(m, 0x70));
    }
    {
        // GR starts from a cleared screen too, all 50 rows of it
        sim::Config c = Quiet();
        c.screenRows = 50;
        sim::Machine m(c);
        m.PutCell(10, 79, 'x', 0x07);
        m.PutCell(49, 0, 'x', 0x07);
        m.PressAfter(1, key::Esc);
        EXPECT_EQ(m.Run("GR"), 0);
        EXPECT_EQ(m.ScreenChar(10, 79), ' ');
        EXPECT_EQ(m.ScreenChar(49, 0), ' ');
        EXPECT_TRUE(Shows(m, page1Lines[20]));
    }
    {
        // standard output redirected: the file receives the same bytes,
        // and the prompts are cleared from the screen
        sim::Machine m(Quiet());
        m.stdoutIsConsole = false;
        m.PutCell(3, 3, 'x', 0x07);
        m.Run("");
        EXPECT_EQ(m.out, P1 + P2 + P3);
        EXPECT_TRUE(Empty(m, 0x07));
    }
}

}  // namespace
