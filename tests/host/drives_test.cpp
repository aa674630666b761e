// K and Q: free space and capacity, the drive argument, the diskette probe
// and the work buffer it reads into.
#include <gtest/gtest.h>

#include "sim_test.h"

namespace {

using Calls = std::vector<std::string>;

sim::Drive Disk(u16 sectorsPerCluster, u16 freeClusters, u16 bytesPerSector, u16 totalClusters) {
    sim::Drive d;
    d.present = true;
    d.sectorsPerCluster = sectorsPerCluster;
    d.freeClusters = freeClusters;
    d.bytesPerSector = bytesPerSector;
    d.totalClusters = totalClusters;
    return d;
}

struct FiguresCase {
    const char* args;
    u16 sectorsPerCluster, freeClusters, bytesPerSector, totalClusters;
    const char* result;
    int exitCode;
};

TEST(DiskSpace, Kilobytes) {
    const FiguresCase cases[] = {
        {"K", 4, 1000, 512, 4000, "2000", 200},
        {"KE", 4, 1000, 512, 4000, "2000", 20},
        {"K /W1000", 4, 1000, 512, 4000, "2000", 2},
        {"KE /W1000", 4, 1000, 512, 4000, "2000", 2},
        {"K /H", 4, 1000, 512, 4000, "7D0", 200},
        {"Q", 4, 1000, 512, 4000, "8000", 255},
        {"QE", 4, 1000, 512, 4000, "8000", 80},
        {"K", 2, 300, 1024, 900, "600", 60},
        {"Q", 2, 300, 1024, 900, "1800", 180},
        {"K", 3, 5, 256, 9, "3", 0},                 // 3840 bytes, rounded down
        {"K", 2, 40000, 2048, 50000, "160000", 255},  // 80000 sectors of 2 KB
        {"Q /W1000", 64, 1, 2048, 60000, "*", 255},   // 7680000 KB
        {"Q /W65535", 64, 1, 2048, 60000, "*", 117},
        {"K /H", 64, 65535, 4096, 65535, "FFFF00", 255},  // the product needs 35 bits
        {"K", 32, 0, 512, 100, "0", 0},
        {"K", 4, 1300, 512, 1300, "2600", 255},
    };
    for (const FiguresCase& c : cases) {
        sim::Machine m(Quiet());
        m.disks.drives[2] = Disk(c.sectorsPerCluster, c.freeClusters, c.bytesPerSector, c.totalClusters);
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.args << " " << c.bytesPerSector;
        EXPECT_EQ(Var(m), c.result) << c.args << " " << c.bytesPerSector;
    }
}

TEST(DiskSpace, DriveFromArgument) {
    struct {
        const char* args;
        const char* result;
        Calls calls;
    } cases[] = {
        {"K", "2000", {"36h C"}},
        {"K 1", "2000", {"36h C"}},  // not a letter: the current drive
        {"K c", "2000", {"36h C"}},
        {"K 'C:\\'", "2000", {"36h C"}},
        {"Q d:", "100", {"36h D"}},
        {"K z", "<absent>", {"36h"}},  // DOS knows no drive Z
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.disks.drives[3] = Disk(1, 10, 512, 200);
        m.Run(c.args);
        EXPECT_EQ(Var(m), c.result) << c.args;
        EXPECT_EQ(m.exitCode, c.result[0] == '<' ? 0 : atoi(c.result) / 10) << c.args;
        EXPECT_EQ(m.disks.calls, c.calls) << c.args;
    }
}

// The probe of diskette drives A and B, seen through K: the failure code,
// or the free space of the diskette (1423 KB, exit code 142).
TEST(DiskSpace, DisketteProbe) {
    const Calls once = {"48h", "int13/00 A", "int13/04 A"};
    const Calls thrice = {"48h", "int13/00 A", "int13/04 A", "int13/00 A", "int13/04 A", "int13/00 A", "int13/04 A"};
    const Calls dos = {"48h", "int25 A"};
    auto then = [](Calls calls, const char* more) {
        calls.push_back(more);
        return calls;
    };
    struct {
        const char* args;
        sim::Diskette state;
        int changeLine;
        u8 trueMajor;
        const char* result;
        Calls calls;
    } cases[] = {
        {"K a", sim::Diskette::Empty, 0, 0, "80", thrice},
        {"K a", sim::Diskette::ControllerFailure, 0, 0, "20", once},
        {"K a /H", sim::Diskette::ControllerFailure, 0, 0, "20", once},
        {"K a", sim::Diskette::Ready, 0, 0, "1423", then(once, "36h A")},
        {"K a", sim::Diskette::Ready, 2, 0, "1423", then(thrice, "36h A")},  // ready at the third try
        {"K a", sim::Diskette::Ready, 3, 0, "6", thrice},
        {"K a /X", sim::Diskette::WriteProtected, 0, 0, "3", then(once, "int13/03 A")},
        {"K a /E", sim::Diskette::WriteProtected, 0, 0, "3", then(once, "int13/03 A")},
        {"K a", sim::Diskette::WriteProtected, 0, 0, "1423", then(once, "36h A")},
        {"K a /X", sim::Diskette::Ready, 0, 0, "1423", then(then(once, "int13/03 A"), "36h A")},
        {"K a /A", sim::Diskette::Empty, 0, 0, "2", dos},
        {"K a /A", sim::Diskette::ControllerFailure, 0, 0, "C", dos},
        {"K a /A /X", sim::Diskette::WriteProtected, 0, 0, "3", then(dos, "int13/03 A")},
        {"K a /A", sim::Diskette::Ready, 1, 0, "1423", then(dos, "36h A")},
        {"K a", sim::Diskette::Empty, 0, 20, "2", dos},  // OS/2 answers through DOS
        {"K a", sim::Diskette::Empty, 0, 7, "80", thrice},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.disks.drives[0].diskette = c.state;
        m.disks.drives[0].changeLine = c.changeLine;
        m.trueMajor = c.trueMajor;
        m.Run(c.args);
        EXPECT_EQ(Var(m), c.result) << c.args;
        EXPECT_EQ(m.exitCode, c.calls.back() == "36h A" ? 142 : 0) << c.args;
        EXPECT_EQ(m.disks.calls, c.calls) << c.args;
    }
    sim::Machine m(Quiet());
    EXPECT_EQ(m.Run("Q b:"), 0);
    EXPECT_EQ(Var(m), "80") << "no diskette drive B answers";
}

TEST(DiskSpace, CurrentDiskette) {
    sim::Machine m(Quiet());
    m.currentDirectory = "A:\\";
    m.Run("K");
    EXPECT_EQ(Var(m), "80");
    EXPECT_EQ(m.disks.calls.size(), 7u) << "probed like an explicit A";
}

TEST(DiskSpace, NoWorkBuffer) {
    sim::Config c = Quiet();
    c.environment.push_back("RUK?=ON");
    sim::Machine m(c);
    m.Run("Z \"old\"");
    m.err.clear();
    m.disks.freeParagraphs = 63;
    EXPECT_EQ(m.Run("K a /X"), 0);
    EXPECT_EQ(m.out, "\a") << "the signal, and nothing else";
    EXPECT_EQ(m.err, "") << "no trace line";
    EXPECT_EQ(Var(m), "old") << "nothing delivered";
    EXPECT_EQ(m.disks.calls, Calls{"48h"});
    EXPECT_EQ(m.Run("K a /S0"), 0);
    EXPECT_EQ(m.out, "");
}

}  // namespace
