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

static u16 CodeSegment();
#pragma aux CodeSegment = "mov ax,cs" __value [__ax] __modify __exact []

// The size of our block, from its memory control block just below it.
static u16 OwnBlockParagraphs() { return *(u16 __far*)Far((u16)(CodeSegment() - 1), 3); }

// 4Ah on our block: false when DOS refuses.
static bool DosResizeOwnBlock(u16 paragraphs);
#pragma aux DosResizeOwnBlock = \
    "push ds" "pop es" "mov ah,4Ah" "int 21h" "mov al,0" "jc done" "inc ax" "done:" \
    __parm [__bx] __value [__al] __modify [__ax __bx __es]

// 48h for FFFFh paragraphs, which fails: the largest free block.
static u16 DosLargestBlock();
#pragma aux DosLargestBlock = "mov ah,48h" "mov bx,0FFFFh" "int 21h" __value [__bx] __modify [__ax]

extern "C" int ToolMain() {
    const u16 kept = 0x1000;
    u32 paragraphs = OwnBlockParagraphs();
    if (paragraphs > kept && DosResizeOwnBlock(kept)) paragraphs = (u32)kept + DosLargestBlock();
    PutLabel();
    PutNumber(paragraphs * 16);
    return AppendLine() ? 0 : 1;
}
