// Y and YE: the current directory and drive, and the level counter.
#include <gtest/gtest.h>

#include "commands/disk/disk.h"
#include "sim_test.h"

namespace {

TEST(CurrentDirectory, Directories) {
    struct {
        const char* current;
        const char* args;
        const char* result;
        int exitCode;
    } cases[] = {
        {"C:\\", "Y", "\\", 0},
        {"C:\\DOS", "Y", "\\DOS", 1},
        {"C:\\DOS\\UTIL", "Y", "\\DOS\\UTIL", 2},
        {"C:\\DOS", "Y c", "\\DOS", 1},
        {"C:\\DOS", "Y a", "\\GAMES", 1},  // A's own directory
        {"C:\\DOS", "Y A:", "\\GAMES", 1},
        {"A:\\GAMES", "Y", "\\GAMES", 1},
        {"A:\\GAMES", "Y c", "\\", 0},
        {"C:\\DOS", "Y 1", "<absent>", 0},  // DOS rejects the drive
        {"C:\\DOS", "Y q", "<absent>", 0},
        {"C:\\DOS", "Y ''", "\\DOS", 1},     // empty: the current drive
        {"C:\\", "YE", "C", 2},
        {"A:\\GAMES", "YE", "A", 0},
        {"C:\\", "YE /X", "A", 0},          // started from drive A
        {"C:\\", "YE /E", "A", 0},
        {"C:\\", "YE /Y", "A", 0},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.disks.drives[0].directory = "GAMES";
        m.disks.drives[2].directory = "";
        m.disks.bootDrive = 1;
        m.currentDirectory = c.current;
        EXPECT_EQ(m.Run(c.args), c.exitCode) << c.current << " " << c.args;
        EXPECT_EQ(Var(m), c.result) << c.current << " " << c.args;
    }
}

TEST(CurrentDirectory, CountLevels) {
    struct {
        const char* text;
        u8 backslashes, length;
    } cases[] = {
        {"", 0, 0},
        {"\\", 1, 1},
        {"DOS", 0, 3},
        {"C:\\DOS\\UTIL", 2, 11},
        {"\\\\SERVER\\SHARE", 3, 14},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountLevels((const u8*)c.text), Word(c.backslashes, c.length)) << c.text;
    }
}

}  // namespace
