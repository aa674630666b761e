// The program itself, and far memory, on DOS.  A .COM program lives in one
// segment that begins with its program prefix; compiled code keeps DS, ES
// and SS on it, so other segments are reached through FS in inline asm.
#include "platform/bios_data.h"
#include "platform/dos/intcall.h"
#include "platform/platform.h"

// Offset 0: the commands take that for granted (PREFIX in core/command_line.h).
u8* OwnPrefix() {
    u8* p;
    asm("xorl %0, %0" : "=r"(p));  // offset 0 of the segment, hidden from the optimiser
    return p;
}

u16 OwnSegment() {
    u16 s;
    asm("movw %%ds, %0" : "=r"(s));
    return s;
}

// The process ends here, so nothing needs keeping: the call is made
// directly.
void Terminate(u8 exitCode) {
    asm volatile("int $0x21" : : "a"((u16)(0x4C00 | exitCode)));
    __builtin_unreachable();
}

void TerminateOldDos() {
    Raise(0x20, 0);
    __builtin_unreachable();
}

u8 PeekByte(u16 segment, u16 offset) {
    u8 v;
    asm volatile("movw %1, %%fs\n\tmovb %%fs:%2, %0" : "=q"(v) : "rm"(segment), "m"(*(const u8*)(u32)offset));
    return v;
}

u16 PeekWord(u16 segment, u16 offset) {
    u16 v;
    asm volatile("movw %1, %%fs\n\tmovw %%fs:%2, %0" : "=r"(v) : "rm"(segment), "m"(*(const u16*)(u32)offset));
    return v;
}

void PokeByte(u16 segment, u16 offset, u8 value) {
    asm volatile("movw %0, %%fs\n\tmovb %1, %%fs:%2" : : "rm"(segment), "qi"(value), "m"(*(u8*)(u32)offset) : "memory");
}

void FarRead(void* to, u16 segment, u16 offset, u16 count) {
    u32 di = (u32)to, si = offset, cx = count;
    asm volatile("pushw %%ds\n\tmovw %w3, %%ds\n\trep movsb\n\tpopw %%ds"
                 : "+D"(di), "+S"(si), "+c"(cx) : "r"(segment) : "memory");
}

void FarWrite(u16 segment, u16 offset, const void* from, u16 count) {
    u32 di = offset, si = (u32)from, cx = count;
    asm volatile("pushw %%es\n\tmovw %w3, %%es\n\trep movsb\n\tpopw %%es"
                 : "+D"(di), "+S"(si), "+c"(cx) : "r"(segment) : "memory");
}

void FarMoveDown(u16 segment, u16 to, u16 from, u16 count) {
    u32 di = to, si = from, cx = count;
    asm volatile("pushw %%ds\n\tpushw %%es\n\tmovw %w3, %%ds\n\tmovw %w3, %%es\n\trep movsb\n\tpopw %%es\n\tpopw %%ds"
                 : "+D"(di), "+S"(si), "+c"(cx) : "r"(segment) : "memory");
}

// With string instructions: one each for a whole scan or comparison.  A
// count of 0 runs none: FarFind returns offset, FarEqual true.
OUT_OF_LINE u16 FarFind(u16 segment, u16 offset, u16 count, u8 value) {
    u32 di = offset, cx = count;
    asm volatile("pushw %%es\n\tmovw %w3, %%es\n\tjcxz 1f\n\trepne scasb\n\tjne 1f\n\tdecl %%edi\n1:\tpopw %%es"
                 : "+D"(di), "+c"(cx) : "a"(value), "r"(segment) : "memory", "cc");
    return (u16)di;
}

bool FarEqual(u16 segment, u16 offset, const void* near, u16 count) {
    u32 di = offset, si = (u32)near, cx = count;
    bool equal;
    asm volatile("pushw %%es\n\tmovw %w4, %%es\n\tcmpw %%cx, %%cx\n\trepe cmpsb\n\tsete %3\n\tpopw %%es"
                 : "+D"(di), "+S"(si), "+c"(cx), "=q"(equal) : "r"(segment) : "memory", "cc");
    return equal;
}

// In one read, which the timer interrupt cannot split.
OUT_OF_LINE u32 BiosTicks() {
    u32 v;
    asm volatile("movw %1, %%fs\n\tmovl %%fs:%c2, %0" : "=r"(v) : "r"(BiosData::Segment), "i"(BiosData::Ticks));
    return v;
}

// The compiler may call these for copies and fills of records.
extern "C" void* memcpy(void* to, const void* from, unsigned n) {
    u32 di = (u32)to, si = (u32)from, cx = n;
    asm volatile("rep movsb" : "+D"(di), "+S"(si), "+c"(cx) : : "memory");
    return to;
}

extern "C" void* memmove(void* to, const void* from, unsigned n) {
    if ((u32)to <= (u32)from) return memcpy(to, from, n);
    u32 di = (u32)to + n - 1, si = (u32)from + n - 1, cx = n;
    asm volatile("std\n\trep movsb\n\tcld" : "+D"(di), "+S"(si), "+c"(cx) : : "memory");
    return to;
}

extern "C" void* memset(void* to, int c, unsigned n) {
    u32 di = (u32)to, cx = n;
    asm volatile("rep stosb" : "+D"(di), "+c"(cx) : "a"(c) : "memory");
    return to;
}
