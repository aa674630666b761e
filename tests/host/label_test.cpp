// L and LE: the volume label from the root directory or the boot record,
// the serial number, the comparison and the remote test.
#include <gtest/gtest.h>

#include "sim_test.h"

namespace {

// C: is labelled MY DISK; its boot record says BOOTREC and has the serial
// number 1A2B3C4Dh.  D: is a network drive labelled SHARED, E: has no
// label, F: a label of blanks, G: one of eleven characters, H: a boot
// record that cannot be read.
sim::Machine Labelled() {
    sim::Machine m(Quiet());
    const char* labels[] = {"MY DISK", "SHARED", "", "           ", "ABCDEFGHIJK", "NEWDISK\x01"};
    for (int d = 2; d < 8; d++) {
        m.disks.drives[d].present = true;
        m.disks.drives[d].label = labels[d - 2];
    }
    m.disks.drives[2].serial = 0x1A2B3C4D;
    m.disks.drives[2].mediaLabel = "BOOTREC";
    m.disks.drives[3].remote = true;
    m.disks.drives[4].serial = 0x00012345;
    m.disks.drives[7].mediaId = false;
    return m;
}

TEST(VolumeLabel, Answers) {
    const RunCase cases[] = {
        {"L", "MY DISK", 1},
        {"L c:", "MY DISK", 1},
        {"L /K", "MY DISK", 2},
        {"L d /K", "SHARED", 3},
        {"L e", "<absent>", 0},
        {"L e /K", "<absent>", 0},  // no label: no remote test
        {"L f", "<absent>", 0},
        {"L f /K", "<absent>", 0},
        {"L g", "ABCDEFGHIJK", 1},
        {"L h", "NEWDISK", 1},       // control characters are trimmed too
        {"L q", "<absent>", 0},
        {"L /N", "BOOTREC", 1},
        {"L /H", "1A2B-3C4D", 1},
        {"L e /H", "0001-2345", 1},
        {"L e /H /K", "0001-2345", 2},
        {"L h /N", "<absent>", 0},   // the record cannot be read
        {"L h /N /K", "<absent>", 2},
        {"L d /H /K", "<absent>", 3},  // nor on a network drive
        {"LE \"MY DISK\"", "MY DISK", 1},
        {"LE \"my disk\"", "MY DISK", 0},
        {"LE \"MY DISK \"", "MY DISK", 0},
        {"LE \"MY DIS\"", "MY DISK", 0},
        {"LE", "MY DISK", 0},
        {"LE \"MY DISK\" /K", "MY DISK", 1},  // the comparison ends the command
        {"LE \"1A2B-3C4D\" /H", "1A2B-3C4D", 1},
        {"LE \"BOOTREC\" /N", "BOOTREC", 1},
        {"LE \"X\" h /N /K", "<absent>", 2},
        {"LE \"\" e", "<absent>", 0},
    };
    for (const RunCase& c : cases) {
        sim::Machine m = Labelled();
        Check(m, c);
    }
}

TEST(VolumeLabel, LeavesTheCommandTailAlone) {
    sim::Machine m = Labelled();
    m.Run("L /VNAME");  // the variable's name lives in the tail
    EXPECT_EQ(Var(m, "NAME"), "MY DISK");
}

TEST(VolumeLabel, DiskettesAreProbedFirst) {
    sim::Machine m = Labelled();
    m.disks.drives[0].label = "FLOPPY";
    EXPECT_EQ(m.Run("L a:"), 0);
    EXPECT_EQ(Var(m), "80");
    EXPECT_EQ(m.disks.calls.back(), "int13/04 A") << "DOS is not asked for the label";
    m.disks.drives[0].diskette = sim::Diskette::Ready;
    EXPECT_EQ(m.Run("L a:"), 1);
    EXPECT_EQ(Var(m), "FLOPPY");
}

TEST(VolumeLabel, BeforeDos4) {
    sim::Config c = Quiet();
    c.dosMajor = 3;
    sim::Machine m(c);
    m.disks.drives[2].label = "OLD";
    EXPECT_EQ(m.Run("L"), 1);
    EXPECT_EQ(Var(m), "OLD");
    EXPECT_EQ(m.Run("L /H /K"), 2) << "no media identification before DOS 4";
    EXPECT_EQ(Var(m), "<absent>");
}

}  // namespace
