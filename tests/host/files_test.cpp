// F and FP: a file's size and date, a name's full path and depth.
#include <gtest/gtest.h>

#include "sim_test.h"

namespace {

// C: holds files of the sizes in their names, a directory DOS with X.COM,
// a file dated 15 June 1999 and one that DOS will not open.
sim::Machine Files(const std::string& current = "C:\\") {
    sim::Machine m(Quiet());
    for (int size : {0, 1, 1000, 1024, 3000, 700000})
        m.files["C:\\F" + std::to_string(size) + ".BIN"] = sim::File{std::string(size, 'x')};
    m.AddDirectory("C:\\DOS\\UTIL");
    m.files["C:\\DOS\\X.COM"] = sim::File{"program"};
    sim::File dated{"dated"};
    dated.date = (19 << 9) | (6 << 5) | 15;
    dated.time = (13 << 11) | (45 << 5) | 15;
    m.files["C:\\DATED.TXT"] = dated;
    sim::File locked{"locked"};
    locked.denied = true;
    m.files["C:\\LOCKED.DAT"] = locked;
    m.currentDirectory = current;
    return m;
}

TEST(FileSize, SizesAndScaling) {
    const RunCase cases[] = {
        {"F F0.BIN", "0", 0},
        {"F F0.BIN /A", "0", 0},
        {"F 'F1.BIN'", "1", 1},
        {"F F1024.BIN", "2", 2},            // 1024 bytes count as two kilobytes
        {"F F3000.BIN", "3", 3},
        {"FE F3000.BIN", "3", 0},
        {"F F3000.BIN /A", "3000", 255},
        {"F F3000.BIN /A /H", "BB8", 255},
        {"F F3000.BIN /A /W100", "3000", 30},
        {"FE F3000.BIN /A /W100", "3000", 30},  // /W instead of the E modifier
        {"F F1000.BIN /X", "3E8", 1},
        {"F F1000.BIN /X /A", "3E8", 255},
        {"F F700000.BIN /A", "*", 255},
        {"F F700000.BIN /A /W10000", "*", 70},
        {"F f3000.bin/V@NONE", "<absent>", 0},  // the name ends at the slash
    };
    for (const RunCase& c : cases) {
        sim::Machine m = Files();
        Check(m, c);
    }
}

TEST(FileSize, DirectoriesDevicesAndFailures) {
    const RunCase cases[] = {
        {"F DOS", "0", 0},
        {"F 'C:\\DOS\\'", "0", 0},   // opened as C:\DOS
        {"F DOS /X", "0", 0},
        {"F 'C:\\'", "0", 0},        // a root keeps its backslash
        {"F '\\'", "0", 0},
        {"F NUL", "0", 0},
        {"F 'DOS\\NUL' /A", "0", 0},
        {"F NONE.TXT", "<absent>", 2},
        {"F 'NODIR\\X.TXT'", "<absent>", 3},
        {"F ''", "<absent>", 2},
        {"F 'Q:X'", "<absent>", 3},
        {"F LOCKED.DAT", "<absent>", 5},   // refused, and not a directory
        {"F LOCKED.DAT /E", "<absent>", 5},
        {"F DOS /E", "<absent>", 0},
        {"F NONE.TXT /E /C", "<absent>", 2},
    };
    for (const RunCase& c : cases) {
        sim::Machine m = Files();
        m.Run("Z \"old\"");
        Check(m, c);
    }
}

// A drive's root and a drive's current directory are directories on every
// DOS, whatever its open and attribute calls make of them.
TEST(FileSize, RootsAreDirectoriesOnEveryKernel) {
    for (sim::Shell shell : {sim::Shell::MsDos, sim::Shell::FreeCom, sim::Shell::DosBox}) {
        const RunCase cases[] = {
            {"F 'C:\\'", "0", 0}, {"F C:", "0", 0}, {"F c:", "0", 0}, {"F '\\'", "0", 0},
            {"F 'C:\\' /E", "<absent>", 0}, {"F 'Q:\\'", "<absent>", 3},
        };
        for (const RunCase& c : cases) {
            sim::Config config = Quiet();
            config.shell = shell;
            sim::Machine m(config);
            m.Run("Z \"old\"");
            Check(m, c);
        }
    }
}

TEST(FileSize, NoNameIsAnInvalidCommand) {
    sim::Machine m = Files();
    m.Run("Z \"old\"");
    EXPECT_EQ(m.Run("F"), 0);
    EXPECT_EQ(m.err, "Invalid command\a\r\n");
    EXPECT_EQ(Var(m), "old") << "nothing is delivered";
    EXPECT_EQ(m.Run("F /A"), 2) << "a name that is present and empty, at the slash";
}

TEST(FileDate, PackedDate) {
    const RunCase cases[] = {
        {"F DATED.TXT /E /C", "9935", 15},
        {"FE DATED.TXT /E /C", "9935", 15},  // the E modifier plays no part
        {"F DATED.TXT /Y /C /H", "26CF", 15},
        {"F DATED.TXT /E /C /W100", "9935", 15},
    };
    for (const RunCase& c : cases) {
        sim::Machine m = Files();
        Check(m, c);
    }
}

TEST(FileDate, ThroughTheDateBuilder) {
    // 15 June 1999, 13:45:30; the simulated DOS reports order 0, "-" and
    // ":", country 1.
    const RunCase cases[] = {
        {"F DATED.TXT /E", "15", 15},          // no /W: the day of the month
        {"F DATED.TXT /E /W1", "15", 15},      // code 1 counts as 2: no day of week for files
        {"F DATED.TXT /E /W40000", "15", 15},  // so do codes from 32768 up
        {"F DATED.TXT /E /W4", "6", 6},
        {"F DATED.TXT /E /W8", "1999", 99},
        {"F DATED.TXT /E /W256", "0", 0},      // a file time has no hundredths
        {"FE DATED.TXT /E /W14", " 6-15-1999", 1},
        {"FE DATED.TXT /E /W112", "13:45:30", 1},
        {"FE DATED.TXT /E /W126 /S4", "06151999 134530", 1},
        {"FE \"On \" DATED.TXT /E /W518 /S2", "On 99-06-15", 1},
    };
    for (const RunCase& c : cases) {
        sim::Machine m = Files();
        Check(m, c);
    }
}

TEST(FullPath, PathAndDepth) {
    const RunCase cases[] = {
        {"FP 'C:\\DOS\\'", "C:\\DOS", 1},
        {"FP", "C:\\DOS", 1},
        {"FP ''", "C:\\DOS", 1},
        {"FP X.COM", "C:\\DOS\\X.COM", 1},
        {"FP 'C:\\DOS\\X.COM'", "C:\\DOS\\X.COM", 1},
        {"FP NAME.", "C:\\DOS\\NAME", 2},
        {"FP UTIL", "C:\\DOS\\UTIL", 1},      // without a mark a name counts as a file
        {"FP 'UTIL\\'", "C:\\DOS\\UTIL", 2},
        {"FP ..", "C:\\", 0},
        {"FP 'C:\\'", "C:\\", 0},
        {"FP D:", "D:\\", 0},
        {"FP 'd:\\x.txt'", "D:\\X.TXT", 0},
        {"FP 'd:sub/longfilename.text'", "D:\\SUB\\LONGFILE.TEX", 1},
        {"FP '*.txt'", "C:\\DOS\\????????.TXT", 1},
        {"FP 'N:\\DATA\\X.TXT'", "\\\\SERVER\\SHARE\\DATA\\X.TXT", 4},
        {"FP NUL", "C:/NUL", 255},
        {"FP 'Q:\\X'", "<absent>", 254},     // DOS resolves nothing
        {"FP 'Q:\\'", "<absent>", 255},
        {"FP 'a|b'", "<absent>", 254},
    };
    for (const RunCase& c : cases) {
        sim::Machine m = Files("C:\\DOS");
        m.disks.drives[3].present = true;
        m.disks.drives[13].present = true;
        m.disks.drives[13].remote = true;
        m.disks.drives[13].networkName = "\\\\SERVER\\SHARE";
        Check(m, c);
    }
}

}  // namespace
