// D, DE and DV: versions of DOS and DESQview; 4: 4DOS; 4E: Windows, with
// the broadcasts Windows would send when only its older check answers.
#include <gtest/gtest.h>

#include "sim_test.h"

namespace {

TEST(Versions, Dos) {
    struct {
        const char* args;
        u8 major, minor, trueMajor, trueMinor;  // true 0: no function 3306h
        const char* result;
        int exitCode;
    } cases[] = {
        {"D", 6, 22, 6, 22, "6", 62},
        {"DE", 6, 22, 6, 22, "22", 62},
        {"D /H", 6, 22, 6, 22, "6", 62},
        {"DE /H", 6, 22, 6, 22, "16", 62},
        {"D", 3, 30, 0, 0, "3", 33},
        {"D", 5, 0, 5, 50, "5", 55},   // the true version, not the reported one
        {"DE", 5, 0, 5, 50, "50", 55},
        {"D", 7, 10, 7, 10, "7", 71},
        {"DE", 5, 0, 0, 0, "0", 50},
    };
    for (const auto& c : cases) {
        sim::Config config = Quiet();
        config.dosMajor = c.major;
        config.dosMinor = c.minor;
        sim::Machine m(config);
        m.trueMajor = c.trueMajor;
        m.trueMinor = c.trueMinor;
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args << " on " << (int)c.major << "." << (int)c.minor;
        EXPECT_EQ(Var(m), c.result) << c.args << " on " << (int)c.major << "." << (int)c.minor;
    }
}

TEST(Versions, DesqviewAnd4Dos) {
    struct {
        const char* args;
        u16 desqview, fourDos;  // as they report them in BX
        const char* result;
        int exitCode;
    } cases[] = {
        {"DV", 0x021A, 0, "2", 22},  // 2.26
        {"DV /H", 0x021A, 0, "2", 22},
        {"DV", 0, 0x3207, "0", 0},
        {"4", 0, 0x3207, "7", 75},    // 7.50: major in the low byte
        {"4", 0x021A, 0, "0", 0},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.system.desqview = c.desqview;
        m.system.fourDos = c.fourDos;
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args;
        EXPECT_EQ(Var(m), c.result) << c.args;
    }
}

TEST(Versions, Windows) {
    struct {
        const char* what;
        bool realStandard;
        u8 enhanced;  // AL from 1600h
        u16 objection;
        int answer;
        std::vector<u16> broadcasts;
    } cases[] = {
        {"no Windows", false, 0x00, 0, 0, {}},
        {"1600h left at 80h", false, 0x80, 0, 0, {}},
        {"enhanced mode", false, 0x03, 0, 1, {}},
        {"Windows/386", false, 0xFF, 0, 1, {}},
        {"both checks answer", true, 0x03, 0, 1, {}},
        {"real or standard mode", true, 0x00, 0, 1, {0x1605, 0x1606}},
        {"a resident program objects", true, 0x00, 1, 1, {0x1605}},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.system.windowsRealStandard = c.realStandard;
        m.system.windowsEnhanced = c.enhanced;
        m.system.objection = c.objection;
        EXPECT_EQ(m.Run("4E"), c.answer) << c.what;
        EXPECT_EQ(Var(m), std::to_string(c.answer)) << c.what;
        EXPECT_EQ(m.system.broadcasts, c.broadcasts) << c.what;
    }
}

}  // namespace
