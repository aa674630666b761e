// Result delivery: /V-, /R, /V@, trace lines and the sound signal.
#include <gtest/gtest.h>

#include "core/command_line.h"
#include "core/output.h"
#include "sim_test.h"

namespace {

TEST(Delivery, NoVariable) {
    sim::Config c = Quiet();
    c.environment.push_back("RUK?=ON");
    sim::Machine m(c);
    m.Run("Z \"old\"");
    EXPECT_EQ(m.Run("Z \"abc\" /V-"), 3);
    EXPECT_EQ(Var(m), "old");
    EXPECT_EQ(m.err, "") << "no trace line without a store";
}

TEST(Delivery, ReturnCodeAsResult) {
    sim::Machine m(Quiet());
    EXPECT_EQ(m.Run("Z \"abcdefg\" /R"), 7);
    EXPECT_EQ(Var(m), "7");
    m.Run("E /X /R /H");  // capacity 256: exit code 255
    EXPECT_EQ(Var(m), "FF");
    m.Run("E /X /R /H /L");
    EXPECT_EQ(Var(m), "ff");
}

TEST(Delivery, AppendToAnExistingFile) {
    sim::Machine m(Quiet());
    m.files["C:\\OUT.TXT"] = sim::File{"12"};
    EXPECT_EQ(m.Run("Z \"abc\" /V@c:\\out.txt"), 3);
    EXPECT_EQ(m.files["C:\\OUT.TXT"].data, "12abc");
    EXPECT_EQ(Var(m), "<absent>");
    m.Run("Z \"a b\" /V@OUT.TXT /U");
    EXPECT_EQ(m.files["C:\\OUT.TXT"].data, "12abcA\xFF" "B");
    m.Run("Z \"Q\" /V&@out.txt");  // the name keeps its case; DOS names do not care
    EXPECT_EQ(m.files["C:\\OUT.TXT"].data, "12abcA\xFF" "BQ");
}

TEST(Delivery, OutputFileFailures) {
    sim::Machine m(Quiet());
    m.files["C:\\RO.TXT"] = sim::File{"x", true};
    EXPECT_EQ(m.Run("Z \"abc\" /V@MISSING.TXT"), 0);
    EXPECT_EQ(m.err, "Unable to open output file\a\r\n");
    EXPECT_EQ(m.files.count("C:\\MISSING.TXT"), 0u) << "never created";
    EXPECT_EQ(m.Run("Z \"abc\" /V@RO.TXT"), 0);
    EXPECT_EQ(m.err, "Unable to open output file\a\r\n");
    EXPECT_EQ(m.files["C:\\RO.TXT"].data, "x");
    // An empty result touches no file, present or not.
    EXPECT_EQ(m.Run("Z \"abc\" 9 /V@MISSING.TXT"), 0);
    EXPECT_EQ(m.err, "");
    m.Run("Z /V@RO.TXT");
    EXPECT_EQ(m.err, "");
}

TEST(Delivery, TraceLineAfterAFileFailure) {
    sim::Config c = Quiet();
    c.environment.push_back("RUK?=ON");
    sim::Machine m(c);
    m.Run("E /V@NONE.TXT");  // E looks at the trace variable itself
    EXPECT_EQ(m.err, "Unable to open output file\a\r\n\rErrorLevel: 0\r\n");
}

struct SoundCase {
    const char* tail;
    std::vector<u16> divisors;
};

TEST(Delivery, SoundSignalTones) {
    const SoundCase cases[] = {
        {"EC /S16", {676}},  {"EC /S17", {676, 676}}, {"EC /S36", {1352, 2704}},
        {"/S2", {1352}},     {"EC /S240", {10140}},   {"EC \"\" /S0 /N", {}},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        EXPECT_EQ(m.Run(c.tail), 0) << c.tail;
        std::vector<u16> divisors;
        for (const sim::Tone& t : m.tones) {
            divisors.push_back(t.divisor);
            // Five to six tick periods of 54.9 ms.
            EXPECT_GE(t.microseconds, 270000u) << c.tail;
            EXPECT_LE(t.microseconds, 335000u) << c.tail;
        }
        EXPECT_EQ(divisors, c.divisors) << c.tail;
        EXPECT_EQ(m.out, "") << c.tail;
        EXPECT_EQ(m.port61 & 3, 0) << "the speaker is off again";
    }
}

TEST(Delivery, SoundSignalBell) {
    sim::Machine m;
    m.Prepare(" Z /S1");
    ParseCommandTail(0x83);
    SoundSignal();
    EXPECT_EQ(m.out, "\a");
    m.Prepare(" Z /S0");
    ParseCommandTail(0x83);
    SoundSignal();
    EXPECT_EQ(m.out, "");
}

}  // namespace
