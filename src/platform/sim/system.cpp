// The system queries on the simulated PC: memory, CMOS, printer, DESQview,
// 4DOS and Windows, the processor, the ANSI console driver and the restart,
// each answered as the BIOS, DOS or the resident program would answer.
#include <cstdio>
#include <cstring>

#include "platform/memory_block.h"
#include "platform/platform.h"
#include "platform/prefix.h"
#include "platform/sim/keys.h"
#include "platform/sim/machine.h"

namespace sim {

static const u32 biosMemory = Bios(BiosData::MemorySize);

void Machine::SetConventionalMemory(u16 kilobytes) {
    SetWord(biosMemory, kilobytes);
    u16 top = (u16)(kilobytes * 64);
    if (ruk.prefix >= top) return;
    SetWord(Linear(ruk.prefix - 1, MemoryBlock::Size), (u16)(top - ruk.prefix));
    SetWord(Linear(ruk.prefix, Prefix::MemoryEnd), top);
}

// The block RUK had becomes free memory up to the new one, which runs to
// the top of conventional memory, or is a 64 KB upper memory block when
// it lies above it.
void Machine::PlaceProgram(u16 segment) {
    u16 old = ruk.prefix;
    if (segment <= old) return;
    u16 top = (u16)(Word(biosMemory) * 64);
    u16 end = segment < top ? top : (u16)(segment + 0x1000);
    memmove(&memory[Linear(segment, 0)], &memory[Linear(old, 0)], Prefix::Size);
    u32 mcb = Linear(old - 1, 0);
    memory[mcb + MemoryBlock::Mark] = MemoryBlock::Middle;
    SetWord(mcb + MemoryBlock::Owner, 0);
    SetWord(mcb + MemoryBlock::Size, (u16)(segment - 1 - old));
    memset(&memory[mcb + MemoryBlock::Name], 0, 8);
    mcb = Linear(segment - 1, 0);
    memset(&memory[mcb], 0, 16);
    memory[mcb + MemoryBlock::Mark] = MemoryBlock::Last;
    SetWord(mcb + MemoryBlock::Owner, segment);
    SetWord(mcb + MemoryBlock::Size, (u16)(end - segment));
    memcpy(&memory[mcb + MemoryBlock::Name], "RUK", 3);
    SetWord(Linear(segment, Prefix::MemoryEnd), end);
    SetWord(Linear(segment, Prefix::HandleTable + 2), segment);
    SetWord(Linear(ruk.environment - 1, MemoryBlock::Owner), segment);
    ruk.prefix = segment;
}

void Machine::SetExtendedMemory(u16 kilobytes) {
    // The setup keeps a second copy at 30h and 31h.
    system.cmos[0x17] = system.cmos[0x30] = Low(kilobytes);
    system.cmos[0x18] = system.cmos[0x31] = High(kilobytes);
}

// Port 70h selects a location (bit 7 masks the NMI), port 71h reads or
// writes it; 70h itself cannot be read back.
void Machine::CmosOut(u16 port, u8 value) {
    if (port == 0x70) system.cmosIndex = (u8)(value & 0x7F);
    else system.cmos[system.cmosIndex] = value;
}

u8 Machine::CmosIn(u16 port) { return port == 0x71 ? system.cmos[system.cmosIndex] : 0xFF; }

// The driver swallows its escape sequences.  It answers the position
// request by typing the report; other sequences change nothing here.
void Machine::ConsoleOut(u8 c) {
    SystemState& s = system;
    if (!s.ansiDriver) {
        Teletype(c);
        return;
    }
    switch (s.ansiState) {
    case 0:
        if (c == 0x1B) s.ansiState = 1;
        else Teletype(c);
        return;
    case 1:
        s.ansiState = 0;
        if (c == '[') {
            s.ansiState = 2;
            s.ansiParameters.clear();
            return;
        }
        Teletype(0x1B);
        ConsoleOut(c);
        return;
    default:
        if ((c >= '0' && c <= '9') || c == ';') {
            s.ansiParameters += (char)c;
            return;
        }
        s.ansiState = 0;
        if (c == 'n' && s.ansiParameters == "6") {
            char report[16];
            snprintf(report, sizeof report, "\x1b[%02u;%02uR\r", CursorRow() + 1u, CursorColumn() + 1u);
            for (const char* p = report; *p; p++) StoreKey(KeyOf((u8)*p));
        }
        return;
    }
}

}  // namespace sim

using sim::current;

static sim::Machine& M() { return *current; }

u16 BiosMemorySize() { return M().Word(sim::biosMemory); }
u16 EquipmentList() { return M().Word(sim::Bios(BiosData::Equipment)); }

u16 CmosExtendedMemory() {
    sim::Machine& m = M();
    m.Out(0x70, 0x18);
    u8 high = m.In(0x71);
    m.Out(0x70, 0x17);
    return Word(high, m.In(0x71));
}

u8 PrinterStatus(u8 function) {
    if (function == 0x01) M().system.printerInits++;
    return M().system.printerStatus;
}

// Without DESQview the call is DOS's Set Date, which refuses the date
// 17477-81-83 with AL = FFh.
u16 DesqviewVersion() {
    u16 v = M().system.desqview;
    return Word(Low(v), High(v));
}

u16 FourDosVersion() { return M().system.fourDos; }

u8 WindowsModeCheck(u16 function) {
    const sim::SystemState& s = M().system;
    if (function == 0x4680 && s.windowsRealStandard) return 0;
    if (function == 0x1600) return s.windowsEnhanced;
    return Low(function);  // nobody answers: AL as it went in
}

u16 WindowsBroadcast(u16 function) {
    sim::SystemState& s = M().system;
    s.broadcasts.push_back(function);
    return function == 0x1605 ? s.objection : 0;
}

// Standard input is the keyboard, or a redirected file, which DOS reads
// instead and whose flush does nothing.
u16 DosDirectInput(bool flushFirst) {
    sim::Machine& m = M();
    m.Poll();
    if (!m.stdinIsKeyboard) {
        if (m.stdinPos >= m.stdinText.size()) return 0;
        return (u16)(0x100 | (u8)m.stdinText[m.stdinPos++]);
    }
    if (flushFirst) m.FlushKeys();
    u16 key;
    if (!m.NextKey(0, &key, true)) return 0;
    return (u16)(0x100 | Low(key));
}

u8 ShiftProbe() { return M().system.processorClass == 0 ? 0 : 1; }

u16 FlagsProbe() {
    switch (M().system.processorClass) {
    case 0:  // bits 12 to 15 are always set on an 8086
    case 1: return 0xF202;  // and on an 80186
    case 2: return 0x0202;  // and always clear on an 80286 in real mode
    default: return 0x7202;  // an 80386 sets bit 14, and here IOPL 3 too
    }
}

void RestartMachine(u16 resetFlag) {
    sim::Machine& m = M();
    const u32 flag = sim::Bios(BiosData::ResetFlag);
    m.SetWord(flag, 0);
    m.SetWord(flag, resetFlag);
    m.system.restartFlag = m.Word(flag);
    m.End(sim::Ending::Restart, -1);
}
