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

u16 CodeSegment();
#pragma aux CodeSegment = "mov ax,cs" __value [__ax]

// The size of our own block: word 3 of its memory control block, the
// paragraph before the program prefix.
static u16 OwnBlockParagraphs() { return *(const u16 __far*)((u32)(CodeSegment() - 1) << 16 | 3); }

// Function 4Ah on our own block (ES), then 48h for FFFFh paragraphs, which
// fails and names the largest free block; FFFFh when 4Ah fails.
u16 KeepAndAskLargest(u16 paragraphs);
#pragma aux KeepAndAskLargest = \
    "mov ah,4Ah" "int 21h" "jc failed" \
    "mov ah,48h" "mov bx,0FFFFh" "int 21h" "jmp done" \
    "failed:" "mov bx,0FFFFh" "done:" \
    __parm [__bx] __value [__bx] __modify [__ax]

extern "C" int ToolMain() {
    const u16 kept = 0x1000;
    u32 paragraphs = OwnBlockParagraphs();
    if (paragraphs > kept) {  // ES names our block
        u16 largest = KeepAndAskLargest(kept);
        if (largest != 0xFFFF) paragraphs = (u32)kept + largest;
    }
    PutLabel();
    PutNumber(paragraphs * 16);
    return AppendLine() ? 0 : 1;
}
