// Runs RUK on the simulated PC against whatever a fuzzer hands it: a
// command tail, environment blocks well formed or not, keys at moments of
// the clock, standard input.  After each run it checks what RUK must never
// do: change memory it does not own, spoil a well-formed environment, or
// leave behind a variable it was not asked to write.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/environment.h"
#include "core/result.h"
#include "platform/prefix.h"
#include "platform/sim/machine.h"

namespace {

using sim::Bios;

const u16 svarcomComspec = 0x1CE;  // where SvarCOM's resident part keeps its COMSPEC pointer

// Reads the fuzzer's bytes front to back; past the end everything is 0.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    u8 Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    u16 Word() { return (u16)(Byte() | Byte() << 8); }
    std::string Bytes(size_t n) {
        std::string s;
        while (n-- && pos_ < size_) s += (char)data_[pos_++];
        return s;
    }
    bool More() const { return pos_ < size_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// What the run was, for the report of a finding.
std::string shownTail, shownBefore, shownAfter;

// The bytes up to the block's final zero and a few more.
std::string Shown(const std::string& bytes) {
    std::string out;
    size_t end = bytes.find(std::string("\0\0", 2));
    end = end == std::string::npos ? bytes.size() : std::min(bytes.size(), end + 8);
    for (unsigned char c : bytes.substr(0, end)) {
        char buf[8];
        if (c >= 32 && c < 127 && c != '\\') out += (char)c;
        else snprintf(buf, sizeof buf, "\\x%02X", c), out += buf;
    }
    return out;
}

[[noreturn]] void Finding(const char* what) {
    fprintf(stderr, "FINDING: %s\n  tail [%s]\n  environment before [%s]\n  after [%s]\n", what,
            Shown(shownTail).c_str(), Shown(shownBefore).c_str(), Shown(shownAfter).c_str());
    abort();
}

// Strings, then the empty one, all inside the block.
bool WellFormed(const std::string& block) {
    size_t p = 0;
    while (p < block.size() && block[p] != 0) {
        size_t z = block.find('\0', p);
        if (z == std::string::npos) return false;
        p = z + 1;
    }
    return p < block.size();
}

std::string Block(const sim::Machine& m, u16 prefix) {
    u16 segment = m.Word(m.Linear(prefix, Prefix::Environment));
    return std::string((const char*)&m.memory[m.Linear(segment, 0)], m.EnvironmentCapacity(prefix));
}

// The strings of a block, up to its final zero.
std::vector<std::string> Strings(const std::string& block) {
    std::vector<std::string> strings;
    size_t p = 0;
    while (p < block.size() && block[p] != 0) {
        size_t z = block.find('\0', p);
        if (z == std::string::npos) break;
        strings.push_back(block.substr(p, z - p));
        p = z + 1;
    }
    return strings;
}

struct Range {
    u32 from, to;  // linear, to exclusive
};

void CheckMemory(const sim::Machine& m, const std::vector<u8>& before, const std::vector<Range>& allowed) {
    const u32 chunk = 4096;
    for (u32 i = 0; i < before.size(); i++) {
        if (i % chunk == 0 && i + chunk <= before.size() && memcmp(&before[i], &m.memory[i], chunk) == 0) {
            i += chunk - 1;
            continue;
        }
        if (before[i] == m.memory[i]) continue;
        bool ok = false;
        for (const Range& r : allowed) ok = ok || (i >= r.from && i < r.to);
        if (!ok) {
            fprintf(stderr, "byte %05X changed from %02X to %02X\n", i, before[i], m.memory[i]);
            Finding("RUK wrote where it may not");
        }
    }
}

Range BlockOf(const sim::Machine& m, u16 prefix) {
    u16 segment = m.Word(m.Linear(prefix, Prefix::Environment));
    u32 at = m.Linear(segment, 0);
    return {at, at + m.EnvironmentCapacity(prefix)};
}

// Every string of the block after the run stood there before, or is the
// run's own variable or the run counter, with a value.
void CheckStrings(const std::string& before, const std::string& after) {
    std::vector<std::string> old = Strings(before);
    std::string name((const char*)line.name, line.nameLen);
    for (const std::string& s : Strings(after)) {
        bool known = false;
        for (const std::string& o : old) known = known || o == s;
        if (known) continue;
        bool own = s.compare(0, name.size(), name) == 0 || s.compare(0, 4, "r$$=") == 0;
        if (!own) Finding("a string appeared that RUK was not asked to write");
        size_t eq = s.find('=');
        if (eq == std::string::npos || eq + 1 == s.size()) Finding("a variable was written with no value");
    }
}

// The value of the string that begins with name ("NAME="), or "\x01" for none.
std::string ValueOf(const std::vector<std::string>& strings, const std::string& name) {
    for (const std::string& s : strings)
        if (s.compare(0, name.size(), name) == 0) return s.substr(name.size());
    return "\x01";
}

// The run's own variable changed only to what the run delivered: the result
// string as it stands at the end (an empty result leaves no variable).
void CheckDelivered(const std::string& before, const std::string& after) {
    std::string name((const char*)line.name, line.nameLen);
    if (name == "r$$=" || name[0] == '-' || name[0] == '@') return;
    if (traceFlag) return;  // the trace line has reused the result buffer for the exit code
    std::vector<std::string> old = Strings(before);
    size_t copies = 0;
    for (const std::string& s : old) copies += s.compare(0, name.size(), name) == 0;
    if (copies > 1) return;  // a block with the name twice: RUK replaces the first
    std::string was = ValueOf(old, name), is = ValueOf(Strings(after), name);
    if (is == was || is == "\x01") return;
    if (is != std::string((const char*)resultStart, result.length)) Finding("the variable holds what was not delivered");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    u8 flags = in.Byte();
    sim::Config config;
    // Bit 0: a secondary shell runs the batch file; bits 1 and 5: which shell.
    static const sim::Shell shells[] = {sim::Shell::MsDos, sim::Shell::DosBox, sim::Shell::FreeCom, sim::Shell::SvarCom};
    config.shell = shells[(flags >> 1 & 1) | (flags >> 4 & 2)];
    config.depth = flags & 1;
    config.environment.clear();
    config.masterEnvironment.clear();
    config.environmentSize = (u16)(16 * (1 + in.Byte()));
    config.masterEnvironmentSize = (u16)(16 * (1 + in.Byte()));
    config.dosMajor = (flags & 0x40) ? 3 : 5;
    std::string tail = in.Bytes(in.Byte() % 127);
    std::string env = in.Bytes(in.Word() % 1024);
    std::string master = in.Bytes(in.Word() % 1024);
    if (flags & 8) env += std::string("\0\0", 2);  // more often well formed
    if (flags & 16) master += std::string("\0\0", 2);

    static std::vector<u8> pool, before;
    sim::Machine m(config, std::move(pool));
    m.stdoutIsConsole = m.stderrIsConsole = (flags & 0x80) != 0;
    // Files, drives and settings for the disk, file, program and system
    // commands: what a small fixed machine holds, varied by one byte.
    u8 world = in.Byte();
    m.files["C:\\NEWS.TXT"] = sim::File{std::string(90 + world, 'n')};
    m.files["C:\\OUT.TXT"] = sim::File{"out"};
    m.files["C:\\RO.TXT"] = sim::File{"ro", true};
    m.files["C:\\DOS"] = sim::File{"", false, true};
    m.files["C:\\DOS\\P.COM"] = sim::File{"program"};
    m.disks.programs["C:\\DOS\\P.COM"] = sim::Program{(u8)(world * 7), (u8)(world & 3)};
    m.disks.drives[0].diskette = (sim::Diskette)(world & 3);
    m.disks.drives[1].present = (world & 4) != 0;
    m.disks.drives[1].diskette = (sim::Diskette)(world >> 3 & 3);
    m.disks.drives[2].bytesPerSector = (u16)(512 << (world >> 5 & 3));
    m.disks.freeParagraphs = (world & 0x80) ? 0x20 : 0x8000;
    if (world & 0x40) m.trueMajor = 20, m.trueMinor = 0;
    m.system.processorClass = (u8)(world % 3 == 1 ? 0 : world % 3 + 1);
    m.system.ansiDriver = (world & 0x10) != 0;
    m.SetEnvironmentBytes(m.ReceivingPrefix(), env);
    if (m.secondary.prefix) m.SetEnvironmentBytes(m.primary.prefix, master);
    if (flags & 4) {
        m.stdinIsKeyboard = false;
        m.stdinText = in.Bytes(in.Byte());
    }
    m.budget = 3600ull * 1000000;  // an hour of waiting, simulated
    double at = 0;
    while (in.More()) {
        u8 kind = in.Byte();
        u16 key = in.Word();
        at += (kind >> 2) * 0.25;
        // The key value 0000h is what the BIOS stores for Ctrl-Break, which
        // always comes with DOS's break handling: it comes as that event.
        if ((kind & 3) == 3 || key == 0) m.CtrlBreakAfter(at);
        else if ((kind & 3) == 0) m.TypeKey(key);
        else if ((kind & 3) == 1) m.StoreKey(key);
        else m.PressAfter(at, key);
    }

    bool reloadable = m.ShellsCanReload();
    std::string receivingBefore = Block(m, m.ReceivingPrefix());
    std::string masterBefore = Block(m, m.primary.prefix);
    before = m.memory;
    // The vectors that /C holds while RUK waits for a key: the BIOS's
    // Ctrl-Break and DOS's Ctrl-C exit.
    u32 breakVector = m.Word(0x1B * 4) | (u32)m.Word(0x1B * 4 + 2) << 16;
    u32 ctrlCVector = m.Word(0x23 * 4) | (u32)m.Word(0x23 * 4 + 2) << 16;
    shownTail = tail;
    shownBefore = receivingBefore;
    m.RunTail(tail);
    shownAfter = Block(m, m.ReceivingPrefix());

    std::vector<Range> allowed = {
        BlockOf(m, m.ReceivingPrefix()),
        BlockOf(m, m.primary.prefix),
        {m.Linear(m.ruk.prefix - 1, 0), 0xA0000},  // RUK's own block
        {Bios(BiosData::ShiftFlags), Bios(BiosData::ShiftFlags) + 2},       // keyboard flags
        {Bios(BiosData::KeyboardHead), Bios(BiosData::KeyboardBuffer) + 32}, // keyboard buffer
        {Bios(BiosData::VideoMode), Bios(BiosData::VideoMode) + 0x22},       // video state, cursor
        {Bios(BiosData::Ticks), Bios(BiosData::Midnight) + 1},              // tick count, midnight flag
        {Bios(BiosData::ResetFlag), Bios(BiosData::ResetFlag) + 2},
        {Bios(BiosData::PrintScreenStatus), Bios(BiosData::PrintScreenStatus) + 1},
        {Bios(BiosData::Rows), Bios(BiosData::Rows) + 7},                   // rows, character height
        {0xB8000, 0xC0000},                       // the text screen
    };
    for (u16 resident : m.svarcomResidents)  // SvarCOM's COMSPEC pointer
        allowed.push_back({m.Linear(resident, svarcomComspec), m.Linear(resident, svarcomComspec + 2)});
    bool stillRunning = m.ending == sim::Ending::Hang || m.ending == sim::Ending::Restart;
    if (stillRunning) {  // still waiting, hooked
        allowed.push_back({0x1B * 4, 0x1B * 4 + 4});
        allowed.push_back({0x23 * 4, 0x23 * 4 + 4});
    }
    CheckMemory(m, before, allowed);
    if (!stillRunning && (m.Word(0x1B * 4) | (u32)m.Word(0x1B * 4 + 2) << 16) != breakVector)
        Finding("the Ctrl-Break vector was left changed");
    if (!stillRunning && (m.Word(0x23 * 4) | (u32)m.Word(0x23 * 4 + 2) << 16) != ctrlCVector)
        Finding("the Ctrl-C vector was left changed");
    std::string receivingAfter = Block(m, m.ReceivingPrefix());
    std::string masterAfter = Block(m, m.primary.prefix);
    if (WellFormed(receivingBefore) && !WellFormed(receivingAfter)) Finding("the environment was spoilt");
    if (WellFormed(masterBefore) && !WellFormed(masterAfter)) Finding("the master environment was spoilt");
    if (WellFormed(receivingBefore)) {
        CheckStrings(receivingBefore, receivingAfter);
        if (m.ending == sim::Ending::Exit) CheckDelivered(receivingBefore, receivingAfter);
    }
    if (WellFormed(masterBefore) && m.secondary.prefix) CheckStrings(masterBefore, masterAfter);
    if (reloadable && WellFormed(receivingBefore) && WellFormed(masterBefore) && !m.ShellsCanReload())
        Finding("SvarCOM could not reload itself");
    pool = std::move(m.memory);
    return 0;
}
