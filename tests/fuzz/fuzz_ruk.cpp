// Runs RUK on the simulated PC against whatever a fuzzer hands it: a
// command tail, environment blocks well formed or not, keys at moments of
// the clock, standard input.  After each run it checks what RUK must never
// do: change memory it does not own, spoil a well-formed environment, or
// leave behind a variable it was not asked to write.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "platform/sim/machine.h"

namespace {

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

[[noreturn]] void Finding(const char* what) {
    fprintf(stderr, "FINDING: %s\n", what);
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
    u16 segment = m.Word(m.Linear(prefix, 0x2C));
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
    u16 segment = m.Word(m.Linear(prefix, 0x2C));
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    u8 flags = in.Byte();
    sim::Config config;
    config.layout = (sim::Layout)(flags & 3);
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
    m.SetEnvironmentBytes(m.ReceivingPrefix(), env);
    if (m.secondary.prefix) m.SetEnvironmentBytes(m.primary.prefix, master);
    if (flags & 4) {
        m.stdinIsKeyboard = false;
        m.stdinText = in.Bytes(in.Byte());
    }
    m.budget = 3ull * 3600 * 1000000;  // hours of waiting, simulated
    double at = 0;
    while (in.More()) {
        u8 kind = in.Byte();
        u16 key = in.Word();
        at += (kind >> 2) * 0.25;
        if ((kind & 3) == 0) m.TypeKey(key);
        else if ((kind & 3) == 1) m.StoreKey(key);
        else if ((kind & 3) == 2) m.PressAfter(at, key);
        else m.CtrlBreakAfter(at);
    }

    std::string receivingBefore = Block(m, m.ReceivingPrefix());
    std::string masterBefore = Block(m, m.primary.prefix);
    before = m.memory;
    u32 breakVector = m.Word(0x1B * 4) | (u32)m.Word(0x1B * 4 + 2) << 16;
    m.RunTail(tail);

    std::vector<Range> allowed = {
        BlockOf(m, m.ReceivingPrefix()),
        BlockOf(m, m.primary.prefix),
        {m.Linear(m.ruk.prefix - 1, 0), 0xA0000},  // RUK's own block
        {0x417, 0x419},                           // keyboard flags
        {0x41A, 0x43E},                           // keyboard buffer
        {0x449, 0x46B},                           // video state, cursor
        {0x46C, 0x471},                           // tick count, midnight flag
        {0x472, 0x474},                           // reset flag
        {0x484, 0x48B},                           // rows, character height
        {0xB8000, 0xC0000},                       // the text screen
    };
    if (m.ending == sim::Ending::Hang) allowed.push_back({0x1B * 4, 0x1B * 4 + 4});  // still waiting, hooked
    CheckMemory(m, before, allowed);
    if (m.ending != sim::Ending::Hang && (m.Word(0x1B * 4) | (u32)m.Word(0x1B * 4 + 2) << 16) != breakVector)
        Finding("the Ctrl-Break vector was left changed");
    std::string receivingAfter = Block(m, m.ReceivingPrefix());
    std::string masterAfter = Block(m, m.primary.prefix);
    if (WellFormed(receivingBefore) && !WellFormed(receivingAfter)) Finding("the environment was spoilt");
    if (WellFormed(masterBefore) && !WellFormed(masterAfter)) Finding("the master environment was spoilt");
    if (WellFormed(receivingBefore)) CheckStrings(receivingBefore, receivingAfter);
    if (WellFormed(masterBefore) && m.secondary.prefix) CheckStrings(masterBefore, masterAfter);
    pool = std::move(m.memory);
    return 0;
}
