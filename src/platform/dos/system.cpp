// System queries on DOS: memory, printer, versions of DOS and the programs
// that may run around it, the processor probes and the restart; and the
// speaker.
#include "platform/bios_data.h"
#include "platform/dos/intcall.h"
#include "platform/platform.h"

__attribute__((noinline)) static u16 BiosAnswer(u8 vector) { return Raise(vector, 0); }

static u8 PortIn(u16 port) {
    u8 v;
    asm volatile("inb %1, %0" : "=a"(v) : "Nd"(port));
    return v;
}

static void PortOut(u16 port, u8 value) { asm volatile("outb %0, %1" : : "a"(value), "Nd"(port)); }

// The speaker's gate (bits 0 and 1 of port 61h) opened, after channel 2
// of the timer has been made a square wave generator (ports 43h and 42h).
void SpeakerOn(u16 divisor) {
    PortOut(0x61, PortIn(0x61) | 3);
    PortOut(0x43, 0xB6);
    PortOut(0x42, Low(divisor));
    PortOut(0x42, High(divisor));
}

void SpeakerOff() { PortOut(0x61, PortIn(0x61) & ~3); }

u16 BiosMemorySize() { return BiosAnswer(0x12); }
u16 EquipmentList() { return BiosAnswer(0x11); }

u16 CmosExtendedMemory() {
    u16 kilobytes;
    asm volatile(
        "cli\n\t"
        "movb $0x18, %%al\n\t"
        "outb %%al, $0x70\n\t"
        "inb $0x71, %%al\n\t"
        "movb %%al, %%ah\n\t"
        "movb $0x17, %%al\n\t"
        "outb %%al, $0x70\n\t"
        "inb $0x71, %%al\n\t"
        "sti"
        : "=a"(kilobytes) : : "memory");
    return kilobytes;
}

u8 PrinterStatus(u8 function) { return High(Raise(0x17, Word(function, 0))); }

u16 DesqviewVersion() {
    u8 al = Low(Raise(0x21, 0x2B01, 0, 0x4445, 0x5153));
    return al == 0xFF ? 0 : Word(Low(regs.bx), High(regs.bx));
}

u16 FourDosVersion() {
    return Raise(0x2F, 0xD44D) == 0x44DD ? regs.bx : 0;
}

u8 WindowsModeCheck(u16 function) { return Low(Raise(0x2F, function)); }

u16 WindowsBroadcast(u16 function) {
    regs = Regs{function, 0, 0, 1, 0, 0x0300, 0, 0, 0, 0};
    IntCall(0x2F);  // the pointers it hands back are not ours to keep
    return regs.cx;
}

INLINED_BEGIN
INLINED u16 DosDirectInput(bool flushFirst) {
    u8 c = Low(Dos(flushFirst ? 0x0C06 : 0x0600, 0x00FF));
    return (regs.flags & ZeroFlag) ? 0 : (u16)(0x100 | c);
}
INLINED_END

// An 8086 shifts as often as it is told, so a count of 32 empties the byte;
// later processors take the count modulo 32 and leave it alone.
u8 ShiftProbe() {
    u8 v = 1;
    asm volatile("shlb %%cl, %0" : "+q"(v) : "c"(32) : "cc");
    return v;
}

// Bit 14 (nested task) stays clear on an 80286 in real mode; the flags as
// they were come back afterwards.
u16 FlagsProbe() {
    u16 f;
    asm volatile(
        "pushfw\n\t"
        "pushfw\n\t"
        "popw %0\n\t"
        "orw $0x4000, %0\n\t"
        "pushw %0\n\t"
        "popfw\n\t"
        "pushfw\n\t"
        "popw %0\n\t"
        "popfw"
        : "=r"(f) : : "cc");
    return f;
}

void RestartMachine(u16 resetFlag) {
    asm volatile(
        "pushw %1\n\t"
        "popw %%fs\n\t"
        "movw $0, %%fs:%c2\n\t"
        "movw %0, %%fs:%c2"
        : : "r"(resetFlag), "i"(BiosData::Segment), "i"(BiosData::ResetFlag) : "memory");
    Dos(0x0D00);
    asm volatile("ljmpw $0xF000, $0xFFF0");
    __builtin_unreachable();
}
