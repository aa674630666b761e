// T: the marquee on the bottom row, its keys, and the files it refuses.
#include <gtest/gtest.h>

#include "platform/sim/keys.h"
#include "sim_test.h"

namespace {

std::string Text(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; i++) s += (char)('A' + i % 26 + (i / 26 % 2) * 32);
    return s;
}

sim::Machine WithFile(const std::string& name, const std::string& data) {
    sim::Machine m(Quiet());
    m.files["C:\\" + name] = sim::File{data};
    return m;
}

// The frames written to standard error, 79 bytes each.
std::vector<std::string> Frames(const sim::Machine& m) {
    std::vector<std::string> frames;
    for (size_t p = 0; p + 79 <= m.err.size(); p += 79) frames.push_back(m.err.substr(p, 79));
    return frames;
}

TEST(MovingText, OneFrameOfAnEightyByteFile) {
    std::string text = Text(80);
    sim::Machine m = WithFile("NEWS.TXT", text);
    m.PressAfter(1, sim::KeyOf('a'));
    EXPECT_EQ(m.Run("T \"NEWS.TXT\""), 65);
    EXPECT_EQ(Var(m), "A");
    std::vector<std::string> frames = Frames(m);
    EXPECT_EQ(m.err.size(), frames.size() * 79);
    ASSERT_GE(frames.size(), 2u) << "the one frame is written again at each step";
    for (const std::string& f : frames) EXPECT_EQ(f, text.substr(0, 79)) << "the 80th byte never shows";
    EXPECT_EQ(m.out, "a") << "the key is echoed";
    // Echoed at the end of the bottom row, which the teletype then scrolls up.
    EXPECT_EQ(m.ScreenChar(23, 79), 'a');
}

// A step lasts 15 hundredths of the DOS clock and ends early when the
// second turns: six or seven steps in each second, wherever in the second
// the marquee starts, and also across a minute turn, where the second
// falls from 59 to 0 and the step is measured from the new reading.
TEST(MovingText, SixOrSevenStepsASecond) {
    struct {
        const char* what;
        int second, hundredths;
    } starts[] = {{"on a second", 0, 0}, {"mid-second", 0, 50}, {"across a minute turn", 58, 50}};
    for (const auto& s : starts) {
        sim::Machine m = WithFile("NEWS.TXT", Text(300));
        m.SetTime(8, 0, s.second, s.hundredths);
        m.PressAfter(4.05, sim::KeyOf('a'));
        EXPECT_EQ(m.Run("TE \"NEWS.TXT\""), 65) << s.what;
        // The frames: the first, one after each step ended in the four
        // seconds, and one after the step in which the key came.
        size_t frames = Frames(m).size();
        ASSERT_GE(frames, 2u) << s.what;
        size_t steps = frames - 2;
        EXPECT_GE(steps, 4 * 6u) << s.what << ": at least six steps a second";
        EXPECT_LE(steps, 4 * 7u) << s.what << ": at most seven steps a second";
    }
}

TEST(MovingText, OnlyTheFirstFourKilobytesTakePart) {
    std::string text = Text(5000);
    sim::Machine m = WithFile("LONG.TXT", text);
    // At six steps a second or more, the key comes after frame 4018.
    m.PressAfter(4020 / 6 + 1, sim::key::Enter);
    EXPECT_EQ(m.Run("TE \"LONG.TXT\""), 125);
    std::vector<std::string> frames = Frames(m);
    ASSERT_GT(frames.size(), 4018u);
    EXPECT_EQ(frames[4016], text.substr(4016, 79)) << "the last frame ends at byte 4094";
    EXPECT_EQ(frames[4017], text.substr(0, 79)) << "then the text starts again";
    EXPECT_EQ(m.out, "") << "no echo under the E modifier";
}

TEST(MovingText, RefusedKeyStartsTheTextAgain) {
    sim::Machine m = WithFile("NEWS.TXT", Text(300));
    m.PressAfter(1, sim::KeyOf('x'));
    m.PressAfter(2, sim::KeyOf('y'));
    EXPECT_EQ(m.Run("T \"NEWS.TXT\" yn"), 'Y');
    EXPECT_EQ(m.bells, 1);
    std::vector<std::string> frames = Frames(m);
    size_t restarts = 0;
    for (size_t i = 1; i < frames.size(); i++) restarts += frames[i] == frames[0];
    EXPECT_EQ(restarts, 1u) << "one restart from the first byte, after the refused key";
}

TEST(MovingText, SurrogateKeys) {
    const std::pair<u16, const char*> cases[] = {
        {sim::key::Enter, "}"}, {sim::key::Esc, "~"}, {sim::key::Space, "\xFF"}};
    for (const auto& c : cases) {
        sim::Machine m = WithFile("NEWS.TXT", Text(100));
        m.PressAfter(0.5, c.first);
        m.Run("T \"NEWS.TXT\"");
        EXPECT_EQ(Var(m), c.second);
    }
}

TEST(MovingText, FilesItRefuses) {
    struct {
        const char* args;
    } cases[] = {{"T"}, {"T \"SHORT.TXT\""}, {"T \"EMPTY.TXT\""}, {"T \"DOS\""}, {"T \"NONE.TXT\""}};
    for (const auto& c : cases) {
        sim::Config config = Quiet();
        config.environment.push_back("RUK=old");
        sim::Machine m(config);
        m.files["C:\\SHORT.TXT"] = sim::File{Text(79)};
        m.files["C:\\EMPTY.TXT"] = sim::File{""};
        m.files["C:\\DOS"] = sim::File{"", false, true};
        EXPECT_EQ(m.Run(c.args), 0) << c.args;
        EXPECT_EQ(m.err, "Invalid command\a\r\n") << c.args;
        EXPECT_EQ(Var(m), "old") << c.args;
    }
}

TEST(MovingText, RedirectedInputStopsTheMarquee) {
    // A file on standard input is ready at once: the first frame stands
    // while a real key is awaited.
    sim::Machine m = WithFile("NEWS.TXT", Text(200));
    m.stdinIsKeyboard = false;
    m.stdinText = "redirected\r\n";
    m.PressAfter(3, sim::KeyOf('k'));
    EXPECT_EQ(m.Run("T \"NEWS.TXT\""), 'K');
    EXPECT_EQ(m.err, Text(200).substr(0, 79));
}

TEST(MovingText, BottomRowIsRow24OnTallScreens) {
    sim::Config config = Quiet();
    config.screenRows = 50;
    sim::Machine m(config);
    m.files["C:\\NEWS.TXT"] = sim::File{Text(100)};
    m.stderrIsConsole = true;
    m.PressAfter(0.5, sim::KeyOf('q'));
    m.Run("TE \"NEWS.TXT\"");
    EXPECT_NE(Text(100).find(m.ScreenRow(24).substr(0, 79)), std::string::npos) << "a frame on row 24";
    EXPECT_EQ(m.ScreenRow(49), std::string(80, ' '));
}

}  // namespace
