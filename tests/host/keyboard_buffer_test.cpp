// U and UE: keys typed ahead into the BIOS buffer, and the lock keys.
#include <gtest/gtest.h>

#include "platform/sim/keys.h"
#include "sim_test.h"

namespace {

// Checks U and UE by reading BIOS data memory back after a run. Buffer walks the key ring from
// head to tail, oldest key first, and removes nothing; at the end pointer it wraps to the start,
// and head equal to tail means empty. The pointers are offsets in the BIOS data area, so Bios
// turns each into an address.
std::vector<u16> Buffer(const sim::Machine& m) {
    std::vector<u16> keys;
    const u16 start = m.Word(sim::Bios(BiosData::KeyboardStart)), end = m.Word(sim::Bios(BiosData::KeyboardEnd));
    for (u16 at = m.Word(sim::Bios(BiosData::KeyboardHead)); at != m.Word(sim::Bios(BiosData::KeyboardTail));
         at = at + 2 == end ? start : at + 2)
        keys.push_back(m.Word(sim::Bios(at)));
    return keys;
}

// Numbers above 255 stand for 255 plus the key word with its bytes swapped: 314 - 255 = 003Bh
// gives 3B00h, and 3611 - 255 = 0D1Ch gives 1C0Dh. The /W key goes in last.
TEST(KeyboardBuffer, StoresKeys) {
    struct {
        const char* args;
        std::vector<u16> keys;
    } cases[] = {
        {"U \"dir\"", {'d', 'i', 'r'}},
        {"U \"dir\" 13", {'d', 'i', 'r', 13}},
        {"U 314", {0x3B00}},   // F1
        {"U 3611", {0x1C0D}},  // Enter with its scan code
        {"U #A", {'A'}},
        {"U \"ab\" /W13", {'a', 'b', 13}},
        {"U \"a\" 66 /W67", {'a', 'B', 'C'}},
        {"U 0", {}},
        {"U", {}},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        EXPECT_EQ(m.Run(c.args), (int)c.keys.size()) << c.args;
        EXPECT_EQ(Buffer(m), c.keys) << c.args;
        EXPECT_EQ(Var(m), "<absent>") << c.args;
    }
}

TEST(KeyboardBuffer, FullBuffer) {
    sim::Machine m(Quiet());
    for (int i = 0; i < 10; i++) m.StoreKey('x');
    // Ten keys already wait, so a to e take the last five places; the exit code counts only the
    // keys added.
    EXPECT_EQ(m.Run("U \"abcdefgh\" 13 /W13"), 5) << "room for 15 keys in all";
    EXPECT_EQ(m.bells, 1) << "one signal, and the numbers are not tried";
    EXPECT_EQ(Buffer(m).back(), 'e');
    sim::Machine n(Quiet());
    for (int i = 0; i < 14; i++) n.StoreKey('x');
    EXPECT_EQ(n.Run("U 65 /W66"), 1) << "a number that does not fit is not counted";
    EXPECT_EQ(n.bells, 1);
}

TEST(KeyboardBuffer, LockKeys) {
    struct {
        const char* args;
        // An argument only tests: the result is the old state masked by it, or all three locks for
        // 0. Otherwise /W replaces bits 4 to 6, so 8Fh with /W16 becomes 9Fh.
        u8 before, after;
        const char* result;
    } cases[] = {
        {"UE", 0x20, 0x00, "32"},          // no argument, no /W: all off
        {"UE /W32", 0x60, 0x20, "96"},     // the old state comes back
        {"UE 64", 0x40, 0x40, "64"},
        {"UE 64", 0x20, 0x20, "0"},
        {"UE 0", 0x70, 0x70, "112"},
        {"UE /W128", 0x70, 0x00, "112"},   // only bits 4 to 6 count
        {"UE /W16", 0x8F, 0x9F, "0"},      // the other bits stay
        {"UE /H", 0x70, 0x00, "70"},
    };
    for (const auto& c : cases) {
        sim::Machine m(Quiet());
        m.SetByte(sim::Bios(BiosData::ShiftFlags), c.before);
        m.Run(c.args);
        EXPECT_EQ(m.Byte(sim::Bios(BiosData::ShiftFlags)), c.after) << c.args;
        EXPECT_EQ(Var(m), c.result) << c.args;
        // The exit code equals the result as a number; under /H the text is hexadecimal, so 70
        // means 112.
        EXPECT_EQ(m.exitCode, std::stoi(c.result, nullptr, strchr(c.args, 'H') ? 16 : 10)) << c.args;
    }
}

}  // namespace
