// MEMFREE label: appends label=bytes to BENCH.TXT, the conventional memory
// this program found free when DOS started it, for the benchmark.
//
// DOS hands a .COM program the largest free block.  The program keeps the
// first 64 KB of it (its image and its stack), gives the rest back
// (function 4Ah) and asks for FFFFh paragraphs (function 48h), which fails
// and names the largest free block: the part given back.  The figure is
// that block plus the 64 KB kept.  Should the block be 64 KB or smaller,
// the figure is the block's size from its memory control block.
// Exit code 0, or 1 when BENCH.TXT cannot be written.

#include "benchlog.h"

static u16 OwnBlockParagraphs() {
    u16 segment, size;
    asm volatile("movw %%cs, %0" : "=r"(segment));
    asm volatile("pushw %%ds\n\tmovw %w1, %%ds\n\tmovw 3, %w0\n\tpopw %%ds"
                 : "=r"(size)
                 : "r"((u16)(segment - 1)));
    return size;
}

extern "C" int ToolMain() {
    const u16 kept = 0x1000;
    u32 paragraphs = OwnBlockParagraphs();
    u16 ax = 0x4A00, bx = kept;  // ES names our block
    if (paragraphs > kept && !Dos(&ax, &bx, 0, 0)) {
        ax = 0x4800;
        bx = 0xFFFF;
        Dos(&ax, &bx, 0, 0);  // fails: BX is the largest block
        paragraphs = (u32)kept + bx;
    }
    PutLabel();
    PutNumber(paragraphs * 16);
    return AppendLine() ? 0 : 1;
}
