// The environment store: where the result goes, how it is written, and the
// blocks it refuses to touch.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/memory_block.h"
#include "platform/prefix.h"
#include "sim_test.h"

namespace {

using sim::Shell;
using Strings = std::vector<std::string>;

sim::Config With(Strings strings, u16 size = 256, Shell shell = Shell::MsDos, u8 depth = 0) {
    sim::Config c;
    c.environment = strings;
    c.environmentSize = size;
    c.shell = shell;
    c.depth = depth;
    return c;
}

// Bytes outside RUK's own memory block that a run changed.
std::vector<u32> ChangedOutsideRuk(const sim::Machine& m, const std::vector<u8>& before) {
    std::vector<u32> changed;
    u32 own = (u32)(m.ruk.prefix - 1) << 4;
    for (u32 i = 0; i < before.size(); i++) {
        if (i >= own && i < 0xA0000) continue;
        if (i >= sim::Bios(BiosData::Ticks) && i < sim::Bios(BiosData::Ticks) + 4) continue;
        if (before[i] != m.memory[i]) changed.push_back(i);
    }
    return changed;
}

TEST(Environment, StoreReplacesTheOldValueAtTheEnd) {
    sim::Machine m(With({"A=1", "RUK=old", "B=2", "r$$=1"}));
    m.Run("Z \"ABC\"");
    EXPECT_EQ(m.Environment(), (Strings{"A=1", "B=2", "r$$=2", "RUK=ABC"}));
    EXPECT_EQ(m.EnvironmentBytes(m.ReceivingPrefix()), std::string("A=1\0B=2\0r$$=2\0RUK=ABC\0\0", 23));
}

TEST(Environment, EmptyResultRemovesTheVariable) {
    sim::Machine m(With({"RUK=old", "A=1", "r$$=1"}));
    EXPECT_EQ(m.Run("Z"), 0);
    EXPECT_EQ(m.Environment(), (Strings{"A=1", "r$$=2"}));
    EXPECT_EQ(m.Run("Z"), 0);
    EXPECT_EQ(m.Environment(), (Strings{"A=1", "r$$=3"}));
    EXPECT_EQ(m.err, "");
}

TEST(Environment, EmptyResultNeedsNoRoom) {
    // A full block: removing a variable succeeds without a message.
    sim::Machine m(With({"r$$=1", std::string(38, 'X') + "=1"}, 48));  // final zero at 47
    EXPECT_EQ(m.Run("Z"), 0);
    EXPECT_EQ(m.err, "");
}

TEST(Environment, LastByteRules) {
    // Capacity 64, used 10: the E command reports 53 free bytes; a variable
    // of 51 bytes with its name and "=" fits, one of 52 does not.
    sim::Machine m(With({"A=1", "r$$=1"}, 64));
    m.Run("E");
    EXPECT_EQ(Var(m), "53");
    m.Run("Z \"" + std::string(47, 'v') + "\"");
    EXPECT_EQ(Var(m), std::string(47, 'v'));
    EXPECT_EQ(m.exitCode, 47);
    m.Run("Z \"" + std::string(48, 'w') + "\"");
    EXPECT_EQ(m.err, "Out of environment space\a\r\n");
    EXPECT_EQ(m.exitCode, 0);
    EXPECT_EQ(Var(m), "<absent>") << "the old value is gone";
}

TEST(Environment, FreeSpaceOfTheE_Command) {
    // Strings up to offset 34, final zero at 35, 160 bytes: 124 free.
    Strings strings = {"r$$=1", "PATH=C:\\DOS", "COMSPEC=C:\\A.COM"};
    sim::Machine m(With(strings, 160));
    EXPECT_EQ(m.Run("E"), 124);
    EXPECT_EQ(Var(m), "124");
    EXPECT_EQ(m.Run("E /X"), 160);
    EXPECT_EQ(m.Run("EE"), 12);  // the old RUK=160 went first: 124 free again
    EXPECT_EQ(Var(m), "124");
    sim::Machine big(With({"r$$=1"}, 4096));
    EXPECT_EQ(big.Run("E"), 255) << "clamped";
    EXPECT_EQ(Var(big), "4089");
    EXPECT_EQ(big.Run("EE"), 255);
}

TEST(Environment, TraceVariable) {
    struct {
        Strings strings;
        bool trace;
    } cases[] = {
        {{"RUK?=on", "r$$=1"}, true},   {{"RUK?=ONLY", "r$$=1"}, true},
        {{"r$$=1", "RUK?=On"}, true},   {{"RUK?=OFF", "r$$=1"}, false},
        {{"RUK?=O", "r$$=1"}, false},   {{"RUK?=", "r$$=1"}, false},
        {{"XRUK?=ON", "r$$=1"}, false},
        {{"RUK=old", "r$$=1", "RUK?=ON"}, true},  // behind the variable itself
        {{"RUK?=OFF", "RUK?=ON", "r$$=1"}, false},  // the first one counts
    };
    for (const auto& c : cases) {
        sim::Machine m(With(c.strings));
        m.Run("Z \"abc\"");
        std::string expected = c.trace ? "\rEnvironment: abc\r\n\rErrorLevel: 3\r\n" : "";
        EXPECT_EQ(m.err, expected) << c.strings[0];
    }
}

TEST(Environment, NamesMatchWhole) {
    sim::Machine m(With({"RUKX=1", "RUK1=2", "r$$=1"}));
    m.Run("Z \"v\"");
    EXPECT_EQ(m.Environment(), (Strings{"RUKX=1", "RUK1=2", "r$$=2", "RUK=v"}));
    m.Run("Z \"lower\" /V&ruk");
    EXPECT_EQ(Var(m, "ruk"), "lower");
    EXPECT_EQ(Var(m, "RUK"), "v") << "names compare with their case";
}

TEST(Environment, BlockWithoutStrings) {
    sim::Machine m(With({}, 64));
    m.Run("Z \"abc\"");
    EXPECT_EQ(m.EnvironmentBytes(m.ReceivingPrefix()), std::string("r$$=0\0RUK=abc\0\0", 15));
    // A block whose last string was removed: a zero at offset 0 and the old
    // bytes behind it.  New strings start at offset 0, where readers look.
    m.SetEnvironmentBytes(m.ReceivingPrefix(), std::string("\0UK=x\0\0", 8));
    m.Run("Z \"new\"");
    EXPECT_EQ(m.Environment(), (Strings{"r$$=0", "RUK=new"}));
}

TEST(Environment, NoFinalZeroWithinTheBlock) {
    sim::Machine m(With({}, 32));
    m.SetEnvironmentBytes(m.ReceivingPrefix(), std::string(32, 'A'));
    EXPECT_EQ(m.Run("Z \"abc\""), 0);
    EXPECT_EQ(m.err, "Out of environment space\a\r\n");
    EXPECT_EQ(m.out, "") << "it fails already when counting the run";
    EXPECT_EQ(m.EnvironmentBytes(m.ReceivingPrefix()), std::string(32, 'A'));
}

TEST(Environment, RunCounterAndBanner) {
    sim::Machine m(With({"A=1"}));
    m.Run("Z");
    EXPECT_EQ(m.out.substr(0, 16), "\rRUK Version 2.8");
    EXPECT_EQ(Var(m, "r$$"), "0");
    for (int run = 1; run <= 15; run++) {
        m.Run("Z");
        EXPECT_EQ(m.out, "") << run;
    }
    EXPECT_EQ(Var(m, "r$$"), "?");
    m.Run("Z");
    EXPECT_NE(m.out, "");
    EXPECT_EQ(Var(m, "r$$"), "0");
}

TEST(Environment, RunCounterOddValues) {
    struct {
        std::string value;
        bool banner;
        std::string after;
    } cases[] = {
        {"A", true, "0"},      // 41h: already past the limit
        {"!", false, "\""},    // below "0": counts up quietly
        {"\xFF", true, "0"},   // would wrap to 0: absent, and B=2 must survive
        {"", true, "0"},       // an empty value counts as no counter
        {"?", true, "0"},
    };
    for (const auto& c : cases) {
        sim::Machine m(With({"r$$=" + c.value, "B=2"}));
        m.Run("Z");
        EXPECT_EQ(!m.out.empty(), c.banner) << c.value;
        EXPECT_EQ(Var(m, "r$$"), c.after) << c.value;
        EXPECT_EQ(Var(m, "B"), "2") << c.value;
    }
}

TEST(Environment, CounterLivesInTheParentEvenUnderM) {
    sim::Config c = With({"r$$=1"}, 256, Shell::MsDos, 1);
    c.masterEnvironment = {"P=1"};
    sim::Machine m(c);
    m.Run("Z \"x\" /M");
    EXPECT_EQ(Value(m.MasterEnvironment(), "RUK"), "x");
    EXPECT_EQ(Value(m.MasterEnvironment(), "r$$"), "<absent>");
    EXPECT_EQ(Var(m, "r$$"), "2");
}

struct ShellCase {
    Shell shell;
    u8 depth;
    const char* name;
};

void PrintTo(const ShellCase& c, std::ostream* os) { *os << c.name; }

class Shells : public ::testing::TestWithParam<ShellCase> {};

// The batch file's shell receives the result, and /M the primary shell's
// block, from the primary shell and from inside COMMAND /C one and two
// levels deep; E /M counts the primary block.
TEST_P(Shells, ResultReachesTheBatchFileAndMReachesThePrimary) {
    sim::Config c = With({"S=1", "COMSPEC=A:\\COMMAND.COM", "r$$=1"}, 256, GetParam().shell, GetParam().depth);
    c.masterEnvironment = {"P=1", "COMSPEC=A:\\COMMAND.COM"};
    c.masterEnvironmentSize = 512;
    sim::Machine m(c);
    m.Run("Z \"here\"");
    EXPECT_EQ(Var(m), "here");
    m.Run("Z \"top\" /M");
    EXPECT_EQ(Value(m.MasterEnvironment(), "RUK"), "top");
    EXPECT_EQ(Var(m), c.depth ? "here" : "top");
    m.Run("E /M /X");
    EXPECT_EQ(Value(m.MasterEnvironment(), "RUK"), c.depth ? "512" : "256");
    EXPECT_TRUE(m.ShellsCanReload());
}

INSTANTIATE_TEST_SUITE_P(AllShells, Shells,
                         ::testing::Values(ShellCase{Shell::MsDos, 0, "MsDos"}, ShellCase{Shell::MsDos, 1, "MsDosInCommandC"},
                                           ShellCase{Shell::MsDos, 2, "MsDosTwoDeep"},
                                           ShellCase{Shell::FreeCom, 0, "FreeCom"},
                                           ShellCase{Shell::FreeCom, 1, "FreeComInCommandC"},
                                           ShellCase{Shell::FreeCom, 2, "FreeComTwoDeep"},
                                           ShellCase{Shell::FourDos, 0, "FourDos"},
                                           ShellCase{Shell::FourDos, 1, "FourDosInCommandC"},
                                           ShellCase{Shell::FourDos, 2, "FourDosTwoDeep"},
                                           ShellCase{Shell::SvarCom, 0, "SvarCom"},
                                           ShellCase{Shell::SvarCom, 1, "SvarComInCommandC"},
                                           ShellCase{Shell::DosBox, 0, "DosBox"},
                                           ShellCase{Shell::DosBox, 1, "DosBoxInCommandC"},
                                           ShellCase{Shell::DosBox, 2, "DosBoxTwoDeep"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Environment, DosBoxSecondaryShellIsFoundThroughItsParentWord) {
    sim::Machine m(With({"S=1", "r$$=1"}, 128, Shell::DosBox, 1));
    u32 own = m.Linear(m.ruk.prefix, 0);
    EXPECT_EQ(m.Word(own + Prefix::BreakSegment), m.primary.prefix) << "the Ctrl-Break word names the first shell";
    m.Run("Z \"in\"");
    EXPECT_EQ(Var(m), "in");
    EXPECT_EQ(Value(m.MasterEnvironment(), "RUK"), "<absent>");
}

// SvarCOM reloads itself from the string its COMSPEC pointer names: every
// change that moves COMSPEC's value sets the pointer again, in whichever
// shell's block it was made.
TEST(Environment, SvarcomShellsCanReloadAfterEveryChange) {
    struct {
        const char* what;
        Strings strings;
        const char* tail;
        u8 depth;
    } cases[] = {
        {"a variable in front of COMSPEC replaced", {"RUK=old", "COMSPEC=A:\\COMMAND.COM", "r$$=1"}, "Z \"new\"", 0},
        {"the run counter in front of COMSPEC reset", {"r$$=?", "COMSPEC=A:\\COMMAND.COM"}, "Z", 0},
        {"E removes its old answer", {"RUK=12", "COMSPEC=A:\\COMMAND.COM", "r$$=1"}, "E", 0},
        {"a store in the secondary shell", {"RUK=old", "COMSPEC=A:\\COMMAND.COM", "r$$=1"}, "Z \"new\"", 1},
        {"a /M store in the primary shell", {"COMSPEC=A:\\COMMAND.COM", "r$$=1"}, "Z \"new\" /M", 1},
        {"no COMSPEC left", {"RUK=old", "COMSPEC=", "r$$=1"}, "Z \"x\" /VCOMSPEC", 0},
    };
    for (const auto& c : cases) {
        sim::Config config = With(c.strings, 256, Shell::SvarCom, c.depth);
        config.masterEnvironment = {"RUK=old", "COMSPEC=A:\\COMMAND.COM", "r$$=1"};
        sim::Machine m(config);
        m.Run(c.tail);
        EXPECT_EQ(m.exitCode == 0 && m.err != "", false) << c.what << ": " << m.err;
        EXPECT_TRUE(m.ShellsCanReload()) << c.what;
    }
    // A block whose owner does not carry SvarCOM's signature is not touched
    // beyond the environment.
    sim::Machine m(With({"RUK=old", "COMSPEC=A:\\COMMAND.COM", "r$$=1"}, 256, Shell::SvarCom));
    m.SetWord(m.Linear(m.primary.prefix, Prefix::Size), 0x1234);  // the signature's first word
    const u16 comspecPointer = 0x1CE;
    u16 pointer = m.Word(m.Linear(m.primary.prefix, comspecPointer));
    m.Run("Z \"new\"");
    EXPECT_EQ(Var(m), "new");
    EXPECT_EQ(m.Word(m.Linear(m.primary.prefix, comspecPointer)), pointer);
    EXPECT_FALSE(m.ShellsCanReload()) << "the simulated SvarCOM still checks its pointer";
}

// Under SvarCOM the walk that sets the COMSPEC pointer again after the
// banner's store of the run counter is the walk that the result's store
// then trusts: it must see the block as that store left it.
TEST(Environment, SvarcomResultStoreAfterTheBanner) {
    sim::Machine m(With({"r$$=?", "RUK=old", "COMSPEC=A:\\COMMAND.COM", "S=1"}, 256, Shell::SvarCom));
    m.Run("Z \"new\"");
    EXPECT_FALSE(m.out.empty()) << "the banner";
    Strings strings = m.Environment();
    EXPECT_EQ(std::count_if(strings.begin(), strings.end(), [](const std::string& s) { return s.compare(0, 4, "RUK=") == 0; }), 1);
    EXPECT_EQ(Var(m), "new");
    EXPECT_EQ(Var(m, "r$$"), "0") << "counted from 0 again";
    EXPECT_EQ(Var(m, "S"), "1");
    EXPECT_TRUE(m.ShellsCanReload());
}

TEST(Environment, ParentWordThatIsNoPrefixFallsBackToTheBreakWord) {
    sim::Machine m(With({"r$$=1"}));
    m.SetWord(m.Linear(m.ruk.prefix, Prefix::Parent), 0x5000);  // not a program prefix
    m.Run("Z \"ok\"");
    EXPECT_EQ(Var(m), "ok");
}

TEST(Environment, UnprovenBlocksAreNeverWritten) {
    struct {
        const char* what;
        void (*spoil)(sim::Machine&);
        const char* tail;
        bool counted = false;  // the run was counted in the proven parent
    } cases[] = {
        {"no prefix names the shell",
         [](sim::Machine& m) {
             u32 own = m.Linear(m.ruk.prefix, 0);
             m.SetWord(own + Prefix::Parent, 0x5000);
             m.SetWord(own + Prefix::BreakSegment, 0x6000);
         },
         "Z \"x\""},
        {"the shell's environment has no memory control block",
         [](sim::Machine& m) {
             u16 env = m.Word(m.Linear(m.primary.prefix, Prefix::Environment));
             m.SetByte(m.Linear(env - 1, MemoryBlock::Mark), 'X');
         },
         "Z \"x\""},
        {"the shell names environment segment 0",
         [](sim::Machine& m) { m.SetWord(m.Linear(m.primary.prefix, Prefix::Environment), 0); },
         "E"},
        {"/M: neither int 2Eh nor the chains of parents and memory blocks lead to a shell",
         [](sim::Machine& m) {
             m.SetWord(0x2E * 4 + 2, 0x7000);
             m.SetWord(m.Linear(m.primary.prefix, Prefix::Parent), 0x7100);
         },
         "Z \"x\" /M", true},
    };
    for (const auto& c : cases) {
        sim::Machine m(With({"r$$=1"}));
        m.stdoutIsConsole = m.stderrIsConsole = false;
        c.spoil(m);
        std::vector<u8> before = m.memory;
        EXPECT_EQ(m.Run(c.tail), 0) << c.what;
        EXPECT_EQ(m.err, "Out of environment space\a\r\n") << c.what;
        std::vector<u32> counter;
        if (c.counted) counter.push_back(m.Linear(m.Word(m.Linear(m.primary.prefix, Prefix::Environment)), 4));
        EXPECT_EQ(ChangedOutsideRuk(m, before), counter) << c.what;
    }
}

TEST(Environment, FailedStoreInTraceMode) {
    sim::Machine m(With({"RUK?=ON", "r$$=1"}, 32));
    EXPECT_EQ(m.Run("Z \"a long value that cannot fit\""), 0);
    EXPECT_EQ(m.err, "Out of environment space\a\r\n\rErrorLevel: 0\r\n");
}

}  // namespace

namespace {

TEST(Environment, ZeroBytesNeverReachTheBlock) {
    // A zero byte in a /V name ends the name; one in the value ends the
    // value: either way the block keeps its strings and its final zero.
    sim::Machine m(With({"A=1", "r$$=1"}));
    m.RunTail(std::string(" Z \"v\" /Vab\0cd", 14));
    EXPECT_EQ(m.Environment(), (Strings{"A=1", "r$$=2", "AB=v"}));
    m.RunTail(std::string(" Z \"x\0y\"", 9));
    EXPECT_EQ(Var(m), "x");
    EXPECT_EQ(m.exitCode, 3) << "the exit code is the command's own";
    m.RunTail(std::string(" Z \"\0y\"", 8));
    EXPECT_EQ(Var(m), "<absent>");
    EXPECT_EQ(m.Environment(), (Strings{"A=1", "r$$=4", "AB=v"}));
}

}  // namespace
