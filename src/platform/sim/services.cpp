// The platform calls, answered by the simulated PC as DOS and the BIOS
// would answer them.
#include <cstring>

#include "platform/platform.h"
#include "platform/sim/machine.h"

using sim::current;

static sim::Machine& M() { return *current; }

// --- the program ---------------------------------------------------------------

u8* OwnPrefix() { return &M().memory[M().Linear(M().ruk.prefix, 0)]; }
u16 OwnSegment() { return M().ruk.prefix; }
char* ScratchArea() {
    static char scratch[8192];
    return scratch;
}
void CopyBytes(void* to, const void* from, u16 count) { std::memmove(to, from, count); }
void FillBytes(void* to, u8 value, u16 count) { std::memset(to, value, count); }
void Terminate(u8 exitCode) { M().End(sim::Ending::Exit, exitCode); }
void TerminateOldDos() { M().End(sim::Ending::OldDosExit, 0); }

// --- far memory --------------------------------------------------------------

u8 PeekByte(u16 segment, u16 offset) { return M().Byte(M().Linear(segment, offset)); }
u16 PeekWord(u16 segment, u16 offset) {
    return (u16)(PeekByte(segment, offset) | PeekByte(segment, (u16)(offset + 1)) << 8);
}
void PokeByte(u16 segment, u16 offset, u8 value) { M().SetByte(M().Linear(segment, offset), value); }

void FarRead(void* to, u16 segment, u16 offset, u16 count) {
    u8* p = (u8*)to;
    for (u16 i = 0; i < count; i++) p[i] = PeekByte(segment, (u16)(offset + i));
}

void FarWrite(u16 segment, u16 offset, const void* from, u16 count) {
    const u8* p = (const u8*)from;
    for (u16 i = 0; i < count; i++) PokeByte(segment, (u16)(offset + i), p[i]);
}

void FarMoveDown(u16 segment, u16 to, u16 from, u16 count) {
    for (u16 i = 0; i < count; i++) PokeByte(segment, (u16)(to + i), PeekByte(segment, (u16)(from + i)));
}

u16 FarFind(u16 segment, u16 offset, u16 count, u8 value) {
    for (u16 i = 0; i < count; i++)
        if (PeekByte(segment, (u16)(offset + i)) == value) return (u16)(offset + i);
    return (u16)(offset + count);
}

bool FarEqual(u16 segment, u16 offset, const void* near, u16 count) {
    const u8* p = (const u8*)near;
    for (u16 i = 0; i < count; i++)
        if (PeekByte(segment, (u16)(offset + i)) != p[i]) return false;
    return true;
}

// --- DOS -----------------------------------------------------------------------

u16 DosVersion() { return Word(M().dosMinor, M().dosMajor); }
u16 DosTrueVersion() { return Word(M().trueMinor, M().trueMajor); }

void DosDisplayChar(u8 c) {
    u16 error;
    M().WriteHandle(1, &c, 1, &error);
}

void DosDisplayString(const char* text) {
    const char* end = strchr(text, '$');
    u16 error;
    M().WriteHandle(1, (const u8*)text, (u16)(end - text), &error);
}

// Line input as DOS does it: characters are echoed, Backspace takes one
// back, a full line rings the bell, CR ends the line and is stored after it.
void DosBufferedInput(u8* buffer) {
    sim::Machine& m = M();
    u8 limit = buffer[0];
    if (limit == 0) return;
    u8 count = 0;
    for (;;) {
        u8 c;
        // At the end of a redirected file DOS reads on and on: the line
        // never ends.
        if (!m.ReadStdin(&c)) m.End(sim::Ending::Hang, -1);
        if (c == '\r') break;
        if (c == '\n' && !m.stdinIsKeyboard) continue;
        if (c == 0 && m.stdinIsKeyboard) continue;  // an extended key
        if (c == 8) {
            if (count > 0) {
                count--;
                DosDisplayChar(8);
                DosDisplayChar(' ');
                DosDisplayChar(8);
            }
            continue;
        }
        if (count + 1 >= limit) {
            DosDisplayChar(7);
            continue;
        }
        buffer[2 + count++] = c;
        DosDisplayChar(c);
    }
    buffer[1] = count;
    buffer[2 + count] = '\r';
    DosDisplayChar('\r');
}

void DosFlushKeyboard() { M().FlushKeys(); }

u32 DosGetVector(u8 vector) {
    return (u32)M().Word(vector * 4u + 2) << 16 | M().Word(vector * 4u);
}

u16 DosOpen(const char* name, u8 mode, u16* handle) {
    sim::Machine& m = M();
    std::string full;
    bool device;
    if (*name == 0) return 2;
    if (u16 e = m.Canonical(name, &full, &device)) return e;
    bool write = (mode & 3) != 0;
    if (!device) {
        auto f = m.files.find(full);
        // A root: MS-DOS refuses \ and C:\ with 5 and finds no file C: (2);
        // the FreeDOS kernel finds no path (3); DOSBox refuses it (5).
        if (full.size() == 3 && m.kernel != sim::Kernel::DosBox)
            return m.kernel == sim::Kernel::FreeDos ? 3 : name[1] == ':' && name[2] == 0 ? 2 : 5;
        if (m.IsDirectory(full)) return 5;
        if (f == m.files.end()) return m.NotFound(full);
        if ((write && f->second.readOnly) || f->second.denied) return 5;
    }
    u16 h = 5;
    while (m.handles.count(h)) h++;
    if (h >= 20) return 4;  // too many open files
    m.handles[h] = sim::Machine::OpenFile{full, 0, write, device};
    *handle = h;
    return 0;
}

u16 DosSeek(u16 handle, u8 method, u32 offset, u32* position) {
    sim::Machine& m = M();
    auto h = m.handles.find(handle);
    if (h == m.handles.end()) return 6;
    sim::Machine::OpenFile& o = h->second;
    u32 size = o.device ? 0 : (u32)m.files[o.name].data.size();
    u32 base = method == 0 ? 0 : method == 1 ? o.position : size;
    o.position = o.device ? 0 : base + offset;  // a device stays at 0
    *position = o.position;
    return 0;
}

// The console device, as standard input and output; a file on drive C:.
u16 DosDeviceInfo(u16 handle) {
    sim::Machine& m = M();
    if (handle == 0) return m.stdinIsKeyboard ? 0x80D3 : 0x0002;
    if (handle == 1 || handle == 2) return 0x80D3;
    auto h = m.handles.find(handle);
    if (h == m.handles.end()) return 0;
    return h->second.device ? 0x8084 : (u16)(h->second.name[0] - 'A');
}

u16 DosFirstMemoryBlock() { return M().firstBlock; }

u16 DosWrite(u16 handle, const void* data, u16 count) {
    u16 error;
    M().WriteHandle(handle, (const u8*)data, count, &error);
    return error;
}

// --- BIOS video ------------------------------------------------------------------

void VideoSetCursor(u8 row, u8 column) { M().SetCursor(row, column); }
u16 VideoGetCursor() { return Word(M().CursorRow(), M().CursorColumn()); }

u16 VideoReadCell() {
    sim::Machine& m = M();
    u32 cell = (u32)m.CursorRow() * 80 + m.CursorColumn();
    if (cell >= 0x4000) return 0;
    return Word(m.memory[0xB8001 + cell * 2], m.memory[0xB8000 + cell * 2]);
}

static void WriteCells(u8 c, int attribute, u16 n) {
    sim::Machine& m = M();
    u32 cell = (u32)m.CursorRow() * 80 + m.CursorColumn();
    for (u16 i = 0; i < n && cell < 0x4000; i++, cell++) m.PutCell((u8)(cell / 80), (u8)(cell % 80), c, attribute);
}

void VideoWriteCell(u8 c, u8 attribute, u16 n) { WriteCells(c, attribute, n); }
void VideoWriteChar(u8 c, u16 n) { WriteCells(c, -1, n); }
void VideoTeletype(u8 c) { M().Teletype(c); }

// --- timer and ports -------------------------------------------------------------

u32 BiosTicks() {
    M().Poll();  // each look at the clock takes a moment
    return M().Ticks();
}

// Through the ports, which the simulated PC's speaker watches.
void SpeakerOn(u16 divisor) {
    sim::Machine& m = M();
    m.Out(0x61, m.In(0x61) | 3);
    m.Out(0x43, 0xB6);
    m.Out(0x42, Low(divisor));
    m.Out(0x42, High(divisor));
}

void SpeakerOff() { M().Out(0x61, M().In(0x61) & ~3); }

// --- keyboard, idle time and the Ctrl-Break hook ----------------------------------

u16 KeyboardRead(u8 base) { return M().ReadKey(base); }
bool KeyboardPeek(u8 base, u16* key) { return M().PeekKey(base, key); }
bool KeyboardStore(u16 key) { return M().StoreKey(key); }
void ReleaseTimeSlice() { M().Idle(); }
u32 BreakHandler() { return M().breakHandler; }
bool BreakSeen() { return M().breakSeen; }
u32 CtrlCHandler() { return M().ctrlCHandler; }

// DOS looks at the keyboard: a Ctrl-C there, or a break its own Ctrl-Break
// handler noted, runs its break handling, which ends the program.
void DosCheckInput() {
    sim::Machine& m = M();
    m.Poll();
    u16 key;
    if (m.NextKey(0, &key, false) && Low(key) == 3) {
        m.NextKey(0, &key, true);
        m.End(sim::Ending::Break, -1);
    }
    if (m.breakPending) m.End(sim::Ending::Break, -1);
}

void DosSetVector(u8 vector, u32 address) {
    M().SetWord(vector * 4u, (u16)address);
    M().SetWord(vector * 4u + 2, (u16)(address >> 16));
}

u32 DosGetTime() {
    sim::Machine& m = M();
    m.Poll();
    unsigned long long hundredths = m.now / 10000;
    u32 h = (u32)(hundredths / 360000), mi = (u32)(hundredths / 6000 % 60);
    u32 s = (u32)(hundredths / 100 % 60), hh = (u32)(hundredths % 100);
    return h << 24 | mi << 16 | s << 8 | hh;
}
