// Files, directories, drives, disks and programs on the simulated PC: DOS's
// names and its answers about drives, the diskette BIOS, memory blocks and
// EXEC, as DOS and the BIOS give them.
#include <cstring>

#include "platform/platform.h"
#include "platform/sim/machine.h"

namespace sim {

Disks::Disks() {
    Drive& a = drives[0];
    a.present = true;
    a.diskette = Diskette::Empty;
    a.sectorsPerCluster = 1;
    a.totalClusters = a.freeClusters = 2847;  // a 1.44 MB diskette
    drives[1].diskette = Diskette::Empty;
    drives[2].present = true;
}

static const char* const deviceNames[] = {"NUL", "CON", "AUX", "PRN", "CLOCK$", "COM1", "COM2",
                                          "COM3", "COM4", "LPT1", "LPT2", "LPT3"};

// One name of a path in its directory-entry form: at most eight characters,
// a dot and three more; "*" fills its field with "?".  False for a
// character that no name may hold.
static bool ShapeName(const std::string& part, std::string* shaped) {
    for (unsigned char c : part)
        if (c < ' ' || strchr("\"+,;<=>[]|:", c)) return false;
    size_t dot = part.find('.');
    auto field = [](const std::string& s, size_t width) {
        std::string out;
        for (char c : s) {
            if (out.size() == width) break;
            if (c == '*') {
                out.append(width - out.size(), '?');
                break;
            }
            out += c;
        }
        return out;
    };
    *shaped = field(part.substr(0, dot), 8);
    if (dot != std::string::npos) {
        std::string ext = field(part.substr(dot + 1), 3);
        if (!ext.empty()) *shaped += "." + ext;
    }
    return true;
}

u16 Machine::Canonical(const std::string& name, std::string* full, bool* device) const {
    std::string n;
    for (char c : name) n += c == '/' ? '\\' : (c >= 'a' && c <= 'z') ? (char)(c - 32) : c;
    int drive = currentDirectory[0] - 'A';
    size_t p = 0;
    if (n.size() >= 2 && n[1] == ':') {
        drive = n[0] - 'A';
        p = 2;
    }
    if (drive < 0 || drive >= 26 || !disks.drives[drive].present) return 3;
    std::string path = n.substr(p);
    if (path.empty() || path[0] != '\\') {
        std::string here = drive == currentDirectory[0] - 'A' ? currentDirectory.substr(3) : disks.drives[drive].directory;
        path = here + "\\" + path;
    }
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= path.size()) {
        size_t q = path.find('\\', at);
        if (q == std::string::npos) q = path.size();
        std::string part = path.substr(at, q - at);
        at = q + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        std::string shaped;
        if (!ShapeName(part, &shaped)) return 2;
        if (!shaped.empty()) parts.push_back(shaped);
    }
    if (device) {
        *device = false;
        if (!parts.empty()) {
            std::string base = parts.back().substr(0, parts.back().find('.'));
            for (const char* d : deviceNames)
                if (base == d) *device = true;
        }
    }
    *full = std::string(1, (char)('A' + drive)) + ":\\";
    for (size_t i = 0; i < parts.size(); i++) *full += (i ? "\\" : "") + parts[i];
    return 0;
}

std::string Machine::AbsoluteName(const std::string& name) const {
    std::string full;
    Canonical(name, &full);
    return full;
}

bool Machine::IsDirectory(const std::string& full) const {
    if (full.size() == 3) return true;
    auto f = files.find(full);
    return f != files.end() && f->second.directory;
}

u16 Machine::NotFound(const std::string& full) const {
    return IsDirectory(full.substr(0, std::max<size_t>(3, full.rfind('\\')))) ? 2 : 3;
}

void Machine::AddDirectory(const std::string& full) {
    for (size_t at = full.find('\\', 3); at != std::string::npos; at = full.find('\\', at + 1))
        files[full.substr(0, at)].directory = true;
    if (full.size() > 3) files[full].directory = true;
}

void Machine::SetProgramPath(const std::string& path) {
    u32 at = Linear(ruk.environment, 0);
    u32 end = at + Word(Linear(ruk.environment - 1, 3)) * 16u;
    u32 z = at;  // the final zero: first in a block without strings
    if (memory[z] != 0) {
        while (!(memory[z] == 0 && memory[z + 1] == 0)) z++;
        z++;
    }
    z++;  // the count word follows it
    if (z + 2 + path.size() + 1 > end) return;
    SetWord(z, 1);
    memcpy(&memory[z + 2], path.c_str(), path.size() + 1);
}

}  // namespace sim

using sim::current;

static sim::Machine& M() { return *current; }
static sim::Disks& D() { return current->disks; }

static void Note(const char* service, int drive) {
    std::string s = service;
    if (drive >= 0) s += std::string(" ") + (char)('A' + drive);
    D().calls.push_back(s);
}

// A drive as DOS functions number it (0 the default, 1 = A), or -1.
static int DriveOf(u8 number) {
    int drive = number == 0 ? M().currentDirectory[0] - 'A' : number - 1;
    return drive < 26 && D().drives[drive].present ? drive : -1;
}

u8 DosCurrentDrive() { return (u8)(M().currentDirectory[0] - 'A'); }

u8 DosBootDrive() { return M().dosMajor >= 4 ? D().bootDrive : 0; }  // DL stays 0 before DOS 4

// A drive's root has no directory entry.  MS-DOS answers its attributes
// as 0 for \ and C:\ and fails for C: with 3; the FreeDOS kernel answers
// 10h for all three; DOSBox 10h.
static bool DriveOnly(const char* name) { return name[0] && name[1] == ':' && name[2] == 0; }

u16 DosGetAttributes(const char* name, u16* attributes) {
    sim::Machine& m = M();
    std::string full;
    bool device;
    if (u16 e = m.Canonical(name, &full, &device)) return e;
    if (m.kernel == sim::Kernel::MsDos && full.size() == 3) {
        if (DriveOnly(name)) return 3;
        if (m.IsDirectory(full) && (name[0] == '\\' || name[2] == '\\')) {
            *attributes = 0;
            return 0;
        }
    }
    if (device) {
        *attributes = 0;
        return 0;
    }
    if (m.IsDirectory(full)) {
        *attributes = 0x10;
        return 0;
    }
    auto f = m.files.find(full);
    if (f == m.files.end()) return m.NotFound(full);
    *attributes = (u16)(f->second.attributes | (f->second.readOnly ? 1 : 0));
    return 0;
}

u32 DosFileDateTime(u16 handle) {
    sim::Machine& m = M();
    auto h = m.handles.find(handle);
    if (h == m.handles.end() || h->second.device) return 0;
    const sim::File& f = m.files[h->second.name];
    return (u32)f.date << 16 | f.time;
}

u16 DosTruename(const char* name, u8* path) {
    sim::Machine& m = M();
    std::string full;
    bool device;
    if (u16 e = m.Canonical(name, &full, &device)) return e;
    const sim::Drive& drive = D().drives[full[0] - 'A'];
    if (device) {
        full = full.substr(0, 2) + "/" + full.substr(full.rfind('\\') + 1);
        full = full.substr(0, full.find('.'));
    } else if (!drive.networkName.empty()) {
        full = drive.networkName + full.substr(2);
    }
    memcpy(path, full.c_str(), full.size() + 1);
    return 0;
}

u16 DosCurrentDirectory(u8 number, u8* text) {
    int drive = DriveOf(number);
    if (drive < 0) return 15;  // invalid drive
    sim::Machine& m = M();
    std::string dir = drive == m.currentDirectory[0] - 'A' ? m.currentDirectory.substr(3) : D().drives[drive].directory;
    memcpy(text, dir.c_str(), dir.size() + 1);
    return 0;
}

void DosDiskFree(u8 number, DiskFigures* figures) {
    int drive = DriveOf(number);
    Note("36h", drive);
    if (drive < 0) {
        figures->sectorsPerCluster = 0xFFFF;
        return;
    }
    const sim::Drive& d = D().drives[drive];
    *figures = DiskFigures{d.sectorsPerCluster, d.freeClusters, d.bytesPerSector, d.totalClusters};
}

u16 DosAllocate(u16 paragraphs, u16* segment) {
    sim::Disks& d = D();
    Note("48h", -1);
    if (paragraphs > d.freeParagraphs) return 8;  // not enough memory
    d.freeParagraphs = (u16)(d.freeParagraphs - paragraphs);
    *segment = d.nextSegment;
    d.nextSegment = (u16)(d.nextSegment + paragraphs);
    return 0;
}

u32 DiskAbsoluteRead(u8 drive, u16 segment) {
    Note("int25", drive);
    sim::Disks& d = D();
    if (drive >= 26 || !d.drives[drive].present) return 0x10201;  // unknown unit
    if (drive < 2 && d.drives[drive].diskette == sim::Diskette::Empty) return 0x18002;  // not ready
    if (drive < 2 && d.drives[drive].diskette == sim::Diskette::ControllerFailure) return 0x1200C;  // general failure
    // The boot sector, as a diskette formatted by DOS begins.
    static const u8 boot[] = {0xEB, 0x3C, 0x90, 'M', 'S', 'D', 'O', 'S', '5', '.', '0'};
    memcpy(&M().memory[M().Linear(segment, 0)], boot, sizeof boot);
    return 0;
}

// The status a diskette access ends with; `write` for the write test.
static u8 DisketteStatus(u8 drive, bool write) {
    if (drive >= 2) return 0x80;
    sim::Drive& d = D().drives[drive];
    switch (d.diskette) {
    case sim::Diskette::Empty: return 0x80;  // time-out
    case sim::Diskette::ControllerFailure: return 0x20;
    default: break;
    }
    if (!write) {
        if (d.changeLine > 0) {
            d.changeLine--;
            return 0x06;
        }
        return 0;
    }
    // A diskette has no sector 0: a write there finds nothing to write.
    return d.diskette == sim::Diskette::WriteProtected ? 0x03 : 0x04;
}

u8 DisketteVerify(u8 drive, u16) {
    Note("int13/00", drive);
    Note("int13/04", drive);
    return DisketteStatus(drive, false);
}

u8 DisketteWriteTest(u8 drive, u16) {
    Note("int13/03", drive);
    return DisketteStatus(drive, true);
}

u8 DosFindFirstFcb(const void* fcb, void* area) {
    const u8* f = (const u8*)fcb;
    bool extended = f[0] == 0xFF;
    u8 attribute = extended ? f[6] : 0;
    int drive = DriveOf(f[extended ? 7 : 0]);
    Note("11h", drive);
    if (!(attribute & 0x08) || drive < 0) return 0xFF;
    std::string label = D().drives[drive].label;
    if (label.empty()) return 0xFF;
    label.resize(11, ' ');
    u8 entry[40] = {0xFF, 0, 0, 0, 0, 0, 0x08, (u8)(drive + 1)};
    memcpy(entry + 8, label.data(), 11);
    entry[19] = 0x08;
    memcpy(area, entry, sizeof entry);  // at the transfer address
    return 0;
}

u16 DosMediaId(u8 number, void* record) {
    int drive = DriveOf(number);
    Note("440Dh", drive);
    if (M().dosMajor < 4) return 1;  // invalid function
    if (drive < 0) return 15;
    const sim::Drive& d = D().drives[drive];
    if (d.remote) return 1;
    if (!d.mediaId) return 5;
    u8* r = (u8*)record;
    memcpy(r + 2, &d.serial, 4);  // both little-endian
    std::string label = d.mediaLabel, system = d.fileSystem;
    label.resize(11, ' ');
    system.resize(8, ' ');
    memcpy(r + 6, label.data(), 11);
    memcpy(r + 17, system.data(), 8);
    return 0;
}

u16 DosRemote(u8 number, u16* attributes) {
    int drive = DriveOf(number);
    Note("4409h", drive);
    if (M().dosMajor < 3) return 1;
    if (drive < 0) return 15;
    *attributes = D().drives[drive].remote ? 0x1000 : 0x0000;
    return 0;
}

u8* DosParseFcb(u8* text, u8* fcb) {
    std::string s;
    while (s.size() < 128 && text[s.size()] != '\r') s += (char)text[s.size()];
    return text + sim::ParseFileName(s, 0, fcb);
}

u16 DosExec(const char* path, const void* block) {
    sim::Machine& m = M();
    Note("4B00h", -1);
    std::string full;
    bool device;
    if (*path == 0) return 2;
    if (u16 e = m.Canonical(path, &full, &device)) return e;
    if (device) return 5;
    auto f = m.files.find(full);
    if (f == m.files.end()) return m.NotFound(full);
    if (f->second.directory) return 5;
    auto p = D().programs.find(full);
    // DOS loads a file without an EXE header as a .COM image and runs its
    // bytes: text run as code never comes back.
    if (p == D().programs.end()) m.End(sim::Ending::Hang, -1);
    if (p->second.paragraphs > D().freeParagraphs) return 8;
    const u8* b = (const u8*)block;
    auto word = [&](int i) { return (u16)(b[i] | b[i + 1] << 8); };
    auto far = [&](int i, u16 n) {
        std::string s;
        for (u16 k = 0; k < n; k++) s += (char)m.memory[m.Linear(word(i + 2), (u16)(word(i) + k))];
        return s;
    };
    sim::ChildRun run;
    run.path = full;
    run.environment = word(0);
    u8 length = m.memory[m.Linear(word(4), word(2))];
    run.tail = far(2, (u16)(length + 2));  // length byte, text and what should be the CR
    run.fcb1 = far(6, 12);
    run.fcb2 = far(10, 12);
    D().runs.push_back(run);
    D().childReturn = Word(p->second.termination, p->second.returnCode);
    return 0;
}

u16 DosChildReturn() {
    u16 r = D().childReturn;
    D().childReturn = 0;  // DOS hands it out once
    return r;
}

u16 DosRead(u16 handle, void* data, u16 count, u16* read) {
    sim::Machine& m = M();
    *read = 0;
    if (handle == 0 && !m.stdinIsKeyboard) {  // a redirected standard input
        while (*read < count && m.stdinPos < m.stdinText.size()) ((u8*)data)[(*read)++] = (u8)m.stdinText[m.stdinPos++];
        return 0;
    }
    auto h = m.handles.find(handle);
    if (h == m.handles.end()) return 6;  // invalid handle
    sim::Machine::OpenFile& o = h->second;
    if (o.device) return 0;
    const std::string& data_ = m.files[o.name].data;
    while (*read < count && o.position < data_.size()) ((u8*)data)[(*read)++] = (u8)data_[o.position++];
    return 0;
}

u16 DosReadFar(u16 handle, u16 segment, u16 offset, u16 count, u16* read) {
    sim::Machine& m = M();
    *read = 0;
    auto h = m.handles.find(handle);
    if (h == m.handles.end()) return 6;  // invalid handle
    sim::Machine::OpenFile& o = h->second;
    if (o.device) return 0;
    const std::string& data = m.files[o.name].data;
    while (*read < count && o.position < data.size()) {
        m.SetByte(m.Linear(segment, (u16)(offset + *read)), (u8)data[o.position++]);
        (*read)++;
    }
    return 0;
}

// The console's input status is the BIOS keyboard's; a redirected file is
// ready until its end.  A marquee that asks again and again while nothing
// can ever come waits for a key that never arrives.
bool DosInputReady() {
    sim::Machine& m = M();
    m.Poll();
    if (!m.stdinIsKeyboard) return m.stdinPos < m.stdinText.size();
    u16 key;
    if (m.NextKey(0, &key, false)) {
        m.unreadyLooks = 0;
        return true;
    }
    if (++m.unreadyLooks > 400 && m.NothingToCome()) m.End(sim::Ending::Hang, -1);
    return false;
}
