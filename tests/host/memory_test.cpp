// M: conventional memory above RUK's prefix, all of it (/X), or the
// extended memory of the CMOS (/E), with the exit code scaled to a byte.
#include <gtest/gtest.h>

#include "sim_test.h"

namespace {

TEST(Memory, ResultAndExitCode) {
    struct {
        const char* args;
        u16 conventional, extended, program;  // program 0: where the machine puts it
        const char* result;
        int exitCode;
    } cases[] = {
        {"M", 640, 0, 0x1234, "568", 255},  // 72 KB below the prefix
        {"ME", 640, 0, 0x1234, "568", 56},
        {"M /W10", 640, 0, 0x1234, "568", 56},
        {"ME /W100", 640, 0, 0x1234, "568", 5},  // /W replaces the tenth
        {"M /X", 640, 0, 0x1234, "640", 255},
        {"M /H", 640, 0, 0x1234, "238", 255},
        {"M /X", 200, 0, 0, "200", 200},
        {"M /E", 640, 15360, 0, "15360", 15},
        {"M /Y", 640, 15360, 0, "15360", 15},
        {"ME /E", 640, 15360, 0, "15360", 1},
        {"M /E /W1000", 640, 15360, 0, "15360", 15},
        {"ME /E /W1000", 640, 15360, 0, "15360", 15},
        {"M /E", 640, 0, 0, "0", 0},
        {"M /E", 640, 65535, 0, "65535", 63},
        {"M /E /H", 640, 0x1234, 0, "1234", 4},
        // loaded high, above 640 KB: nothing of conventional memory is above it
        {"M", 640, 0, 0xC800, "0", 0},
        {"M /X", 640, 0, 0xC800, "640", 255},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.SetConventionalMemory(c.conventional);
        m.SetExtendedMemory(c.extended);
        if (c.program) m.PlaceProgram(c.program);
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args << " at " << std::hex << c.program;
        EXPECT_EQ(Var(m), c.result) << c.args << " at " << std::hex << c.program;
    }
}

// The CMOS sits at ports 70h and 71h beside the speaker's port 61h.
TEST(Memory, CmosPortsBesideTheSpeaker) {
    sim::Machine m(Quiet());
    m.SetExtendedMemory(3072);
    m.Out(0x70, 0x98);  // NMI masked, location 18h
    EXPECT_EQ(m.In(0x71), 0x0C);
    m.Out(0x61, 3);
    m.Out(0x61, 0);
    EXPECT_EQ(m.tones.size(), 1u);
    EXPECT_EQ(m.Run("M /E"), 3);
}

}  // namespace
