#include "platform/sim/machine.h"

#include "platform/sim/keys.h"

#include <cctype>
#include <cstring>

#include "core/command_line.h"
#include "core/startup.h"
#include "platform/memory_block.h"
#include "platform/prefix.h"

namespace sim {

Machine* current;

static const u32 memorySize = 0x110000;  // the first megabyte and the HMA
static const u16 memoryTop = 0xA000;     // 640 KB
// The keyboard buffer's bounds, offsets in the BIOS data area.
static const u16 keysStart = BiosData::KeyboardBuffer, keysEnd = BiosData::KeyboardBuffer + 32;
static const u32 keysHead = Bios(BiosData::KeyboardHead), keysTail = Bios(BiosData::KeyboardTail);

// --- memory control blocks, prefixes and environments -----------------------

u16 Machine::Allocate(u16 paragraphs, u16 owner, const char* name, bool last) {
    u16 mcb = nextBlock;
    u16 block = (u16)(mcb + 1);
    if (last) paragraphs = (u16)(memoryTop - block);
    u32 at = Linear(mcb, 0);
    memory[at + MemoryBlock::Mark] = last ? MemoryBlock::Last : MemoryBlock::Middle;
    SetWord(at + MemoryBlock::Owner, owner ? owner : block);
    SetWord(at + MemoryBlock::Size, paragraphs);
    for (int i = 0; i < 8 && name[i]; i++) memory[at + MemoryBlock::Name + i] = (u8)name[i];
    nextBlock = (u16)(block + paragraphs);
    return block;
}

u16 Machine::MakeEnvironment(const std::vector<std::string>& strings, u16 size, u16 owner, const char* name) {
    u16 paragraphs = (u16)((size + 15) / 16);
    u16 segment = Allocate(paragraphs, owner, name);
    std::string bytes;
    for (const std::string& s : strings) bytes += s + '\0';
    if (strings.empty()) bytes += '\0';
    bytes += '\0';
    u32 at = Linear(segment, 0);
    memcpy(&memory[at], bytes.data(), std::min<size_t>(bytes.size(), (size_t)paragraphs * 16));
    return segment;
}

// The fields of a program prefix that DOS fills and RUK reads.
void Machine::MakePrefix(u16 segment, u16 parent, u16 environment, u16 terminateSegment, u16 breakSegment) {
    u32 at = Linear(segment, 0);
    SetWord(at + Prefix::Exit, Prefix::ExitInstruction);
    SetWord(at + Prefix::MemoryEnd, memoryTop);
    SetWord(at + Prefix::TerminateAddress, 0x0100);
    SetWord(at + Prefix::TerminateSegment, terminateSegment);
    SetWord(at + Prefix::BreakAddress, 0x0200);
    SetWord(at + Prefix::BreakSegment, breakSegment);
    SetWord(at + Prefix::CriticalErrorAddress, 0x0300);
    SetWord(at + Prefix::CriticalErrorSegment, parent);
    SetWord(at + Prefix::Parent, parent);
    static const u8 handleTable[20] = {1, 1, 1, 0, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                       0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    memcpy(&memory[at + Prefix::Handles], handleTable, 20);
    SetWord(at + Prefix::Environment, environment);
    SetWord(at + Prefix::HandleCount, 20);
    SetWord(at + Prefix::HandleTable, Prefix::Handles);
    SetWord(at + Prefix::HandleTable + 2, segment);
    static const u8 dosCall[3] = {0xCD, 0x21, 0xCB};  // INT 21h, RETF
    memcpy(&memory[at + Prefix::DosCall], dosCall, 3);
    memory[at + Prefix::TailLength] = 0;
    memory[at + Prefix::Tail] = '\r';
}

Machine::Machine(const Config& config) : Machine(config, std::vector<u8>()) {}

Machine::Machine(const Config& config, std::vector<u8>&& buffer)
    : memory(std::move(buffer)), dosMajor(config.dosMajor), dosMinor(config.dosMinor), rows(config.screenRows) {
    memory.assign(memorySize, 0);
    // Interrupt vectors point into the ROM unless a program takes them.
    for (int v = 0; v < 256; v++) {
        SetWord(v * 4, (u16)(0xE000 + v * 4));
        SetWord(v * 4 + 2, 0xF000);
    }
    // BIOS data area.
    SetWord(Bios(BiosData::Equipment), 0x0021);  // one diskette drive, 80x25 colour
    SetWord(Bios(BiosData::MemorySize), 640);
    SetWord(keysHead, keysStart);
    SetWord(keysTail, keysStart);
    SetWord(Bios(BiosData::KeyboardStart), keysStart);
    SetWord(Bios(BiosData::KeyboardEnd), keysEnd);
    memory[Bios(BiosData::VideoMode)] = 3;
    SetWord(Bios(BiosData::Columns), 80);
    SetWord(Bios(BiosData::PageSize), 4096);
    SetWord(Bios(BiosData::CursorShape), 0x0607);
    memory[Bios(BiosData::Rows)] = (u8)(rows - 1);
    // The text screen: blanks, light grey on black.
    for (u32 i = 0; i < 0x4000; i++) {
        memory[0xB8000 + 2 * i] = ' ';
        memory[0xB8001 + 2 * i] = 0x07;
    }
    // ROM: BIOS date and model byte.
    memcpy(&memory[0xFFFF5], "01/10/92", 8);
    memory[0xFFFFE] = 0xFC;

    shell = config.shell;
    kernel = shell == Shell::MsDos ? Kernel::MsDos : shell == Shell::DosBox ? Kernel::DosBox : Kernel::FreeDos;
    u8 depth = config.depth;
    const std::vector<std::string>& primaryStrings = depth ? config.masterEnvironment : config.environment;
    u16 primarySize = depth ? config.masterEnvironmentSize : config.environmentSize;

    // What RUK's prefix will name: the shell that runs the batch file, and
    // the segments of its terminate and Ctrl-Break exits.
    u16 shellPrefix, terminateSegment, breakSegment;
    u16 rukEnd = 0;  // where RUK's block ends; 0: at the top of memory
    if (shell == Shell::SvarCom) {
        // The FreeDOS kernel's root prefix, with its environment inside it.
        MakePrefix(0x0060, 0x0060, 0x0068, 0x0060, 0x0060);
        memcpy(&memory[Linear(0x0068, 0)], "PATH=.\0", 8);
        // A secondary shell's environment is the copy DOS made for it, low in
        // memory; every resident part is allocated high, the first one last.
        std::vector<u16> environments(depth + 1);
        for (int k = depth; k >= 1; k--)
            environments[k] = MakeEnvironment(config.environment, config.environmentSize, 0, "SVARENV");
        const u16 residentParagraphs = 0x5A;
        u16 high = (u16)(memoryTop - (depth + 1) * (residentParagraphs + 1) - ((primarySize + 15) / 16 + 1));
        u16 saved = nextBlock;
        nextBlock = high;
        std::vector<u16> residents(depth + 1);
        for (int k = depth; k >= 1; k--) residents[k] = Allocate(residentParagraphs, 0, "SVARCOM");
        environments[0] = MakeEnvironment(primaryStrings, primarySize, 0, "SVARENV");
        residents[0] = Allocate(residentParagraphs, 0, "SVARCOM", true);
        for (int k = 0; k <= depth; k++) {
            SetWord(Linear(environments[k] - 1, MemoryBlock::Owner), residents[k]);
            MakeSvarcomResident(residents[k], environments[k], k ? residents[k - 1] : 0);
        }
        nextBlock = saved;
        primary = {residents[0], environments[0]};
        if (depth) secondary = {residents[depth], environments[depth]};
        shellPrefix = 0x0060;
        terminateSegment = breakSegment = residents[depth];
        SetWord(0x2E * 4, 0x0373);
        SetWord(0x2E * 4 + 2, residents[depth]);
        rukEnd = high;
    } else {
        primary.prefix = Allocate(0x100, 0, "COMMAND");
        primary.environment = MakeEnvironment(primaryStrings, primarySize, primary.prefix);
        bool dosbox = shell == Shell::DosBox;
        if (dosbox) firstBlock = nextBlock;  // DOSBox's shell lies below the chain
        // FreeCOM's exits lie inside its code, 10h paragraphs above its prefix.
        u16 inside = shell == Shell::FreeCom ? 0x10 : 0;
        u16 primaryBreak = shell == Shell::FreeCom ? 0x00D8 : primary.prefix;
        MakePrefix(primary.prefix, primary.prefix, primary.environment, (u16)(primary.prefix + inside), primaryBreak);
        u16 previous = primary.prefix;
        for (int k = 1; k <= depth; k++) {
            u16 prefix = Allocate(0x100, 0, "COMMAND");
            u16 environment = MakeEnvironment(config.environment, config.environmentSize, prefix);
            if (dosbox)
                MakePrefix(prefix, previous, environment, 0xF000, primary.prefix);
            else
                MakePrefix(prefix, prefix, environment, (u16)(prefix + inside), (u16)(previous + inside));
            secondary = {prefix, environment};
            previous = prefix;
        }
        shellPrefix = previous;
        terminateSegment = dosbox ? 0xF000 : (u16)(previous + inside);
        breakSegment = dosbox ? primary.prefix : (u16)(previous + inside);
        // The primary COMMAND.COM and 4DOS answer int 2Eh; FreeCOM's handler
        // lies in low DOS memory and DOSBox's in the ROM.
        if (shell == Shell::MsDos || shell == Shell::FourDos) {
            SetWord(0x2E * 4, shell == Shell::MsDos ? 0x02B8 : 0x079C);
            SetWord(0x2E * 4 + 2, primary.prefix);
        } else if (shell == Shell::FreeCom) {
            SetWord(0x2E * 4, 0x118A);
            SetWord(0x2E * 4 + 2, 0x00D8);
        } else {
            SetWord(0x2E * 4, 0x1060);
        }
    }

    // RUK itself: a copy of the environment with its own name, then the rest
    // of memory (up to SvarCOM's resident parts), as DOS gives it to a .COM
    // program.  The block has room for a longer path (SetProgramPath).
    static const char ownName[] = "\1\0C:\\RUK.COM";  // count word and path
    u16 shellEnvironment = Word(Linear(shell == Shell::SvarCom ? terminateSegment : shellPrefix, Prefix::Environment));
    std::string copy = BlockBytes(shellEnvironment, (u16)(Word(Linear(shellEnvironment - 1, MemoryBlock::Size)) * 16)) +
                       std::string(ownName, sizeof ownName);
    ruk.environment = Allocate((u16)((copy.size() + 80 + 15) / 16), 0, "");
    memcpy(&memory[Linear(ruk.environment, 0)], copy.data(), copy.size());
    ruk.prefix = rukEnd ? Allocate((u16)(rukEnd - nextBlock - 1), 0, "RUK") : Allocate(0, 0, "RUK", true);
    SetWord(Linear(ruk.environment - 1, MemoryBlock::Owner), ruk.prefix);
    MakePrefix(ruk.prefix, shellPrefix, ruk.environment, terminateSegment, breakSegment);

    files["C:\\"] = File{"", false, true};
}

// The offset of COMSPEC's value in the block, as SvarCOM's transient part
// finds it: behind the first string that begins with COMSPEC=, or 0.
u16 Machine::ComspecValue(u16 environment) const {
    std::string bytes = BlockBytes(environment, (u16)(Word(Linear(environment - 1, MemoryBlock::Size)) * 16));
    for (size_t p = 0; p < bytes.size() && bytes[p]; p = bytes.find('\0', p) + 1) {
        if (bytes.compare(p, 8, "COMSPEC=") == 0) return (u16)(p + 8);
        if (bytes.find('\0', p) == std::string::npos) break;
    }
    return 0;
}

// Where SvarCOM's resident part keeps the pointer to COMSPEC's value in
// its environment, and the name of the shell it falls back on when the
// pointer is 0.
static const u16 svarcomComspec = 0x1CE, svarcomFallback = 0x1D0;

// SvarCOM's resident part: a prefix copy whose terminate segment is the
// resident part that started this shell (the kernel for the first one),
// the signature, the COMSPEC pointer into the environment, the fallback.
u16 Machine::MakeSvarcomResident(u16 segment, u16 environment, u16 outer) {
    MakePrefix(segment, 0x0060, environment, outer ? outer : 0x05F1, outer ? outer : 0x00D8);
    u32 at = Linear(segment, 0);
    SetWord(at + Prefix::TerminateAddress, 0x03A9);
    static const u16 signature[] = {0x1983, 0x1985, 0x2017, 0x2019};
    for (int i = 0; i < 4; i++) SetWord(at + Prefix::Size + 2 * i, signature[i]);
    memcpy(&memory[at + svarcomFallback], "A:\\COMMAND.COM", 15);
    SetWord(at + svarcomComspec, ComspecValue(environment));
    svarcomResidents.push_back(segment);
    return segment;
}

bool Machine::ShellsCanReload() const {
    for (u16 resident : svarcomResidents) {
        u16 environment = Word(Linear(resident, Prefix::Environment));
        u16 pointer = Word(Linear(resident, svarcomComspec));
        if (pointer == 0) continue;  // the fallback, \COMMAND.COM on the boot drive
        if (pointer != ComspecValue(environment)) return false;
    }
    return true;
}

u16 Machine::ReceivingPrefix() const { return secondary.prefix ? secondary.prefix : primary.prefix; }

std::string Machine::EnvironmentBytes(u16 prefix) const {
    return BlockBytes(Word(Linear(prefix, Prefix::Environment)), EnvironmentCapacity(prefix));
}

// An environment block's bytes up to and with the final zero.
std::string Machine::BlockBytes(u16 segment, u16 capacity) const {
    u32 at = Linear(segment, 0);
    u32 n = 0;
    if (memory[at] != 0) {
        while (n + 1 < capacity && !(memory[at + n] == 0 && memory[at + n + 1] == 0)) n++;
        n++;
    }
    return std::string((const char*)&memory[at], std::min<u32>(n + 1, capacity));
}

u16 Machine::EnvironmentCapacity(u16 prefix) const {
    u16 segment = Word(Linear(prefix, Prefix::Environment));
    return (u16)(Word(Linear(segment - 1, MemoryBlock::Size)) * 16);
}

std::vector<std::string> Machine::Environment(u16 prefix) const {
    std::vector<std::string> strings;
    std::string bytes = EnvironmentBytes(prefix);
    size_t p = 0;
    while (p < bytes.size() && bytes[p] != 0) {
        size_t z = bytes.find('\0', p);
        if (z == std::string::npos) z = bytes.size();
        strings.push_back(bytes.substr(p, z - p));
        p = z + 1;
    }
    return strings;
}

void Machine::SetEnvironmentBytes(u16 prefix, const std::string& bytes) {
    u16 segment = Word(Linear(prefix, Prefix::Environment));
    u16 capacity = EnvironmentCapacity(prefix);
    u32 at = Linear(segment, 0);
    memset(&memory[at], 0, capacity);
    memcpy(&memory[at], bytes.data(), std::min<size_t>(bytes.size(), capacity));
    for (u16 resident : svarcomResidents)
        if (Word(Linear(resident, Prefix::Environment)) == segment)
            SetWord(Linear(resident, svarcomComspec), ComspecValue(segment));
}

// --- running -----------------------------------------------------------------

// DOS fills a file control block from the tail as function 29h does with
// "skip leading separators": returns where the parse stopped.
size_t ParseFileName(const std::string& s, size_t i, u8* fcb) {
    auto at = [&](size_t k) -> u8 { return k < s.size() ? (u8)s[k] : '\r'; };
    auto white = [](u8 c) { return c == ' ' || c == '\t'; };
    auto terminator = [](u8 c) { return c <= ' ' || strchr("./\\\"[]:|<>+=;,", c) != nullptr; };
    while (white(at(i))) i++;
    if (strchr(":.;,=+", at(i)) && at(i) != '\r') i++;
    while (white(at(i))) i++;
    memset(fcb, 0, 12);
    memset(fcb + 1, ' ', 11);
    u8 c = at(i);
    if (((c | 0x20) >= 'a' && (c | 0x20) <= 'z') && at(i + 1) == ':') {
        fcb[0] = (u8)((c | 0x20) - 'a' + 1);
        i += 2;
    }
    auto field = [&](u8* out, int width) {
        int n = 0;
        while (!terminator(at(i))) {
            u8 ch = at(i++);
            if (ch == '*') {
                while (n < width) out[n++] = '?';
            } else if (n < width) {
                out[n++] = (ch >= 'a' && ch <= 'z') ? (u8)(ch - 32) : ch;
            }
        }
    };
    field(fcb + 1, 8);
    if (at(i) == '.') {
        i++;
        field(fcb + 9, 3);
    }
    return i;
}

int Machine::Run(const std::string& arguments) { return RunTail(arguments.empty() ? "" : " " + arguments); }

void Machine::Prepare(const std::string& tail) {
    std::string t = tail.substr(0, 126);
    u32 at = Linear(ruk.prefix, 0);
    memset(&memory[at + Prefix::Fcb1], 0, Prefix::Size - Prefix::Fcb1);
    size_t end = ParseFileName(t, 0, &memory[at + Prefix::Fcb1]);
    ParseFileName(t, end, &memory[at + Prefix::Fcb2]);
    // MS-DOS's COMMAND.COM fills the first FCB from a first word that is a
    // switch too: "/S2" gives the name S.
    size_t first = t.find_first_not_of(" \t");
    if (shell == Shell::MsDos && first != std::string::npos && t[first] == '/' && first + 1 < t.size() &&
        isalpha((unsigned char)t[first + 1]))
        memory[at + Prefix::Fcb1Name] = (u8)toupper((unsigned char)t[first + 1]);
    memory[at + Prefix::TailLength] = (u8)t.size();
    memcpy(&memory[at + Prefix::Tail], t.data(), t.size());
    memory[at + Prefix::Tail + t.size()] = '\r';

    out.clear();
    err.clear();
    tones.clear();
    bells = 0;
    handles.clear();
    exitCode = -1;
    breakSeen = breakPending = false;
    emptyPeeks = 0;
    unreadyLooks = 0;
    idleSecond = ~0ull;
    runStart = elapsed;
    breakHandler = (u32)ruk.prefix << 16 | 0x0180;
    ctrlCHandler = (u32)ruk.prefix << 16 | 0x0190;
    current = this;
    ResetRun();
    ::prefix = &memory[at];
}

int Machine::RunTail(const std::string& tail) {
    Prepare(tail);
    Call(RukMain);
    current = nullptr;
    return exitCode;
}

void Machine::End(Ending how, int code) {
    ending = how;
    exitCode = code;
    std::longjmp(jump, 1);
}

// --- files and streams -------------------------------------------------------

void Machine::WriteHandle(u16 handle, const u8* data, u16 count, u16* error) {
    *error = 0;
    if (handle == 1 || handle == 2) {
        std::string& stream = handle == 1 ? out : err;
        stream.append((const char*)data, count);
        if (handle == 1 ? stdoutIsConsole : stderrIsConsole) {
            for (u16 i = 0; i < count; i++) {
                if (data[i] == '\t') {
                    do Teletype(' ');
                    while (CursorColumn() % 8 != 0);
                } else {
                    ConsoleOut(data[i]);
                }
            }
        }
        return;
    }
    auto h = handles.find(handle);
    if (h == handles.end()) {
        *error = 6;  // invalid handle
        return;
    }
    if (!h->second.writable) {
        *error = 5;
        return;
    }
    if (h->second.device) return;
    File& f = files[h->second.name];
    if (f.data.size() < h->second.position) f.data.resize(h->second.position);
    f.data.replace(h->second.position, count, (const char*)data, count);
    h->second.position += count;
    f.changed = true;
}

bool Machine::ReadStdin(u8* c) {
    if (stdinIsKeyboard) {
        *c = Low(TakeKey());
        return true;
    }
    if (stdinPos >= stdinText.size()) return false;
    *c = (u8)stdinText[stdinPos++];
    return true;
}

// --- keyboard ----------------------------------------------------------------

u16 KeyOf(u8 c) {
    static const char rows[] =
        "\x1b\x01" "1\x02" "2\x03" "3\x04" "4\x05" "5\x06" "6\x07" "7\x08" "8\x09" "9\x0a" "0\x0b"
        "-\x0c" "=\x0d" "\b\x0e" "\t\x0f" "q\x10" "w\x11" "e\x12" "r\x13" "t\x14" "y\x15" "u\x16"
        "i\x17" "o\x18" "p\x19" "[\x1a" "]\x1b" "\r\x1c" "a\x1e" "s\x1f" "d\x20" "f\x21" "g\x22"
        "h\x23" "j\x24" "k\x25" "l\x26" ";\x27" "'\x28" "`\x29" "\\\x2b" "z\x2c" "x\x2d" "c\x2e"
        "v\x2f" "b\x30" "n\x31" "m\x32" ",\x33" ".\x34" "/\x35" " \x39";
    static const char shifted[] = "!1@2#3$4%5^6&7*8(9)0_-+={[}]:;\"'~`|\\<,>.?/";
    u8 base = c;
    if (c >= 'A' && c <= 'Z') base = (u8)(c + 32);
    if (c >= 1 && c <= 26 && c != '\b' && c != '\t' && c != '\r') base = (u8)(c + 96);  // Ctrl-letter
    for (const char* p = shifted; *p; p += 2)
        if ((u8)p[0] == c) base = (u8)p[1];
    for (const char* p = rows; *p; p += 2)
        if ((u8)p[0] == base) return ::Word((u8)p[1], c);
    return c;  // typed on the numeric keypad with Alt
}

void Machine::Type(const std::string& text) {
    for (char c : text) typing.push_back(KeyOf((u8)c));
}

void Machine::Schedule(double seconds, u16 key, bool ctrlBreak) {
    Event e{elapsed + (unsigned long long)(seconds * 1e6 + 0.5), key, ctrlBreak};
    auto at = events.begin();
    while (at != events.end() && at->at <= e.at) ++at;
    events.insert(at, e);
}

void Machine::PressAfter(double seconds, u16 key) { Schedule(seconds, key, false); }
void Machine::CtrlBreakAfter(double seconds) { Schedule(seconds, 0, true); }

// What the BIOS keyboard interrupt does.  Ctrl-Break empties the buffer,
// stores 0000h and calls interrupt 1Bh, which is DOS's handler unless RUK
// has put its own there.
void Machine::Happen(const Event& e) {
    if (!e.ctrlBreak) {
        if (!StoreKey(e.key)) bells++;  // the BIOS beeps at a full buffer
        return;
    }
    FlushKeys();
    StoreKey(0);
    u32 vector = (u32)Word(0x1B * 4 + 2) << 16 | Word(0x1B * 4);
    if (breakHandler != 0 && vector == breakHandler) breakSeen = true;
    else breakPending = true;
}

bool Machine::StoreKey(u16 key) {
    u16 tail = Word(keysTail);
    u16 next = (u16)(tail + 2 == keysEnd ? keysStart : tail + 2);
    if (next == Word(keysHead)) return false;
    SetWord(Bios(tail), key);
    SetWord(keysTail, next);
    return true;
}

void Machine::FlushKeys() { SetWord(keysHead, Word(keysTail)); }

// The next key for the standard (base 00h) or enhanced (10h) functions.
// The standard ones drop the keys that only an enhanced keyboard has (F11,
// F12 and the like) and give the separate cursor keys character 00h.
bool Machine::NextKey(u8 base, u16* key, bool take) {
    for (;;) {
        u16 head = Word(keysHead);
        if (head == Word(keysTail)) {
            if (typing.empty()) return false;
            StoreKey(typing.front());
            typing.pop_front();
            continue;
        }
        u16 k = Word(Bios(head));
        u16 next = (u16)(head + 2 == keysEnd ? keysStart : head + 2);
        if (base == 0) {
            u8 scan = High(k), c = Low(k);
            if (scan > 0x84 && (c == 0 || c == 0xE0)) {
                SetWord(keysHead, next);
                continue;
            }
            if (c == 0xE0 && scan != 0) k = ::Word(scan, 0);
        }
        if (take) SetWord(keysHead, next);
        *key = k;
        return true;
    }
}

bool Machine::PeekKey(u8 base, u16* key) {
    AdvanceTo(elapsed + pollStep);
    if (NextKey(base, key, false)) {
        emptyPeeks = 0;
        return true;
    }
    // Look after look at an empty keyboard, with nothing else between and
    // nothing to come: a loop waiting for a key that never arrives.
    if (++emptyPeeks > 4 && events.empty()) End(Ending::Hang, -1);
    return false;
}

u16 Machine::ReadKey(u8 base) {
    Poll();
    u16 key;
    while (!NextKey(base, &key, true)) {
        if (events.empty()) End(Ending::Hang, -1);  // no key will ever come
        AdvanceTo(events.front().at);
    }
    return key;
}

// --- screen ------------------------------------------------------------------

void Machine::SetCursor(u8 row, u8 column) {
    memory[Bios(BiosData::CursorPositions)] = column;
    memory[Bios(BiosData::CursorPositions) + 1] = row;
}

std::string Machine::ScreenRow(int row) const {
    std::string s;
    for (int c = 0; c < 80; c++) s += (char)ScreenChar(row, c);
    return s;
}

// Video memory holds 16 KB of cells; writes beyond it are lost, as on a
// card whose memory ends there.
void Machine::PutCell(u8 row, u8 column, u8 c, int attribute) {
    u32 cell = (u32)row * 80 + column;
    if (cell >= 0x4000) return;
    memory[0xB8000 + cell * 2] = c;
    if (attribute >= 0) memory[0xB8001 + cell * 2] = (u8)attribute;
}

void Machine::Teletype(u8 c) {
    u8 row = CursorRow(), column = CursorColumn();
    switch (c) {
    case 7: bells++; return;
    case 8:
        if (column > 0) column--;
        break;
    case 10: row++; break;
    case 13: column = 0; break;
    default:
        PutCell(row, column, c, -1);
        if (++column >= 80) {
            column = 0;
            row++;
        }
        break;
    }
    if (row >= rows) {
        u8 fill = ScreenAttribute(rows - 1, 0);
        memmove(&memory[0xB8000], &memory[0xB8000 + 160], (size_t)(rows - 1) * 160);
        for (int i = 0; i < 80; i++) PutCell((u8)(rows - 1), (u8)i, ' ', fill);
        row = (u8)(rows - 1);
    }
    SetCursor(row, column);
}

// --- clock and speaker --------------------------------------------------------

u32 Machine::Ticks() const {
    // The timer runs at 1193182 Hz and the BIOS counts every 65536th pulse.
    return (u32)(now * 1193182ull / 65536ull / 1000000ull);
}

static int DaysIn(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

void Machine::AdvanceTo(unsigned long long moment) {
    if (moment < elapsed) moment = elapsed;
    now += moment - elapsed;
    elapsed = moment;
    while (now >= 24ull * 3600 * 1000000) {
        now -= 24ull * 3600 * 1000000;
        memory[Bios(BiosData::Midnight)] = 1;
        if (++day > DaysIn(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                year++;
            }
        }
    }
    SetWord(Bios(BiosData::Ticks), (u16)Ticks());
    SetWord(Bios(BiosData::Ticks) + 2, (u16)(Ticks() >> 16));
    while (!events.empty() && events.front().at <= elapsed) {
        Event e = events.front();
        events.erase(events.begin());
        Happen(e);
    }
    if (elapsed - runStart > budget) End(Ending::Hang, -1);
}

void Machine::SetTime(int hour, int minute, int second, int hundredths) {
    now = (((hour * 60ull + minute) * 60 + second) * 100 + hundredths) * 10000;
    SetWord(Bios(BiosData::Ticks), (u16)Ticks());
    SetWord(Bios(BiosData::Ticks) + 2, (u16)(Ticks() >> 16));
}

void Machine::Poll() {
    emptyPeeks = 0;
    AdvanceTo(elapsed + pollStep);
}

// Time passes while a program idles.  A program that waits polls many times
// a second; the simulation lets it look once early in each second and once
// more at the next event or the start of the next second, whichever comes
// first, so that a wait of hours takes a moment and still sees every second.
// With a key or a break waiting to be noticed, no time is skipped.
void Machine::Idle() {
    emptyPeeks = 0;
    const unsigned long long second = 1000000;
    unsigned long long target = elapsed + pollStep;
    u16 key;
    bool ready = breakSeen || NextKey(0x10, &key, false);
    if (!ready && now / second == idleSecond) target = elapsed + (second - now % second);
    if (!events.empty() && events.front().at < target) target = events.front().at;
    AdvanceTo(target);
    idleSecond = now / second;
}

void Machine::Out(u16 port, u8 value) {
    if (port == 0x43) {
        timerLowNext = true;
    } else if (port == 0x42) {
        timerCount = timerLowNext ? (u16)((timerCount & 0xFF00) | value) : (u16)((timerCount & 0xFF) | value << 8);
        timerLowNext = !timerLowNext;
    } else if (port == 0x61) {
        bool was = (port61 & 3) == 3, is = (value & 3) == 3;
        if (!was && is) toneStart = now;
        if (was && !is) tones.push_back(Tone{timerCount, (u32)(now - toneStart)});
        port61 = value;
    } else if (port == 0x70 || port == 0x71) {
        CmosOut(port, value);
    }
}

u8 Machine::In(u16 port) {
    if (port == 0x70 || port == 0x71) return CmosIn(port);
    return port == 0x61 ? port61 : 0xFF;
}

}  // namespace sim
