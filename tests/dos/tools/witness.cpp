// WITNESS: what the machine holds outside the running programs, as one
// line per item, so that two digests taken before and after a batch of RUK
// runs show what those runs changed; and the comparison of two digests.
//
//   WITNESS FILE         writes the digest to FILE (replacing it)
//   WITNESS /C OLD NEW   compares two digests: one line on standard output
//                        for each item that differs, "NAME changed: OLD ->
//                        NEW", "NAME gone: OLD" or "NAME new: NEW"
//
// Each line is "name: value", the name unique in the digest.  The digest
// holds:
//   - the shell that runs the batch file: the witness's parent, or the
//     owner of its Ctrl-Break exit where the parent has no environment
//     block (SvarCOM's resident part);
//   - the memory control block chain from DOS function 52h: each block's
//     segment, mark, owner and size, and where the chain ends, the block
//     behind the shell's environment marked as such; then the blocks that
//     DOS keeps in upper memory, which it shows when it links them into
//     the chain (function 5803h, put back as it was);
//   - every program prefix: those of the blocks that hold one, and those
//     up the chain of parents from the witness's own: the parent, the
//     environment, the end of its memory, the terminate, Ctrl-Break and
//     critical-error addresses and the command tail (its length and text,
//     up to 15 bytes);
//   - every prefix's environment block: its capacity, the length its
//     strings use and a checksum (CRC-16) of all of it.  Of two blocks only
//     the strings count: the block of the shell that runs the batch file,
//     the block RUK stores into, whose free part RUK's stores write; and
//     the witness's own copy of it, behind whose strings lies whatever the
//     memory held before;
//   - the 256 interrupt vectors;
//   - the BIOS data area, 0040:0000 to 0040:00FF, in rows of 16 bytes, the
//     bytes of leftOutBios shown as "--" and each of those fields named
//     with the reason; and the extended BIOS data area (its segment, size
//     and a checksum).
// The witness's own blocks are in the chain as well: two digests taken
// from the same batch file, by the same command line, find them at the
// same places.
//
// Exit code: the digest 0, or 2 when the file cannot be written; the
// comparison 0 when the two are alike, 1 when they differ, 2 when a
// digest cannot be read.

#include "dos_tool.h"

// 52h: the segment of DOS's list of lists, and the offset of it in BX.
static u32 DosListOfLists();
#pragma aux DosListOfLists = \
    "push es" "mov ah,52h" "int 21h" "mov dx,es" "mov ax,bx" "pop es" \
    __value [__dx __ax] __modify [__bx]

// 30h: the major version in AL.
static u8 DosMajorVersion();
#pragma aux DosMajorVersion = "mov ax,3000h" "int 21h" __value [__al] __modify [__ax __bx __cx]

// 5802h: whether upper memory is linked into the chain (0 or 1); FFh when
// DOS does not know the call.
static u8 DosUpperLink();
#pragma aux DosUpperLink = \
    "mov ax,5802h" "int 21h" "jnc done" "mov al,0FFh" "done:" __value [__al] __modify [__ax]

// 5803h: links upper memory into the chain (1) or takes it out (0); false
// when DOS refuses, as it does when it has no upper memory.
static bool DosSetUpperLink(u16 link);
#pragma aux DosSetUpperLink = \
    "mov ax,5803h" "int 21h" "mov al,0" "jc done" "inc ax" "done:" \
    __parm [__bx] __value [__al] __modify [__ax]

// 3D00h: a handle for reading, or FFFFh when DOS refuses.
static u16 DosOpenForReading(const char* name);
#pragma aux DosOpenForReading = \
    "mov ax,3D00h" "int 21h" "jnc done" "mov ax,0FFFFh" "done:" \
    __parm [__dx] __value [__ax]

// 3Fh: the bytes read, or FFFFh when DOS refuses.
static u16 DosRead(u16 handle, void* to, u16 count);
#pragma aux DosRead = \
    "mov ah,3Fh" "int 21h" "jnc done" "mov ax,0FFFFh" "done:" \
    __parm [__bx] [__dx] [__cx] __value [__ax]

static u8 PeekByte(u16 segment, u16 offset) { return *Far(segment, offset); }
static u16 PeekWord(u16 segment, u16 offset) { return *(u16 __far*)Far(segment, offset); }

static u16 OwnSegment() { return (u16)((u32)(u8 __far*)program_prefix >> 16); }

// ---- The output: a line at a time into a buffer, written when full.

static u16 output = 0xFFFF;  // the file's handle
static bool failed;
static char buffer[1024];
static u16 length;

static void Flush() {
    if (length && !DosWriteAll(output, buffer, length)) failed = true;
    length = 0;
}

static void Put(char c) {
    if (length == sizeof buffer) Flush();
    buffer[length++] = c;
}

static void PutText(const char* s) {
    while (*s) Put(*s++);
}

static const char hexDigits[] = "0123456789ABCDEF";

static void PutHexByte(u8 b) {
    Put(hexDigits[b >> 4]);
    Put(hexDigits[b & 15]);
}

static void PutHex(u16 w) {
    PutHexByte((u8)(w >> 8));
    PutHexByte((u8)w);
}

// A segment or a size: four hexadecimal digits and h.
static void PutH(u16 w) {
    PutHex(w);
    Put('h');
}

static void PutFarAddress(u16 segment, u16 offset) {
    PutHex(segment);
    Put(':');
    PutHex(offset);
}

static void EndLine() {
    Put('\r');
    Put('\n');
}

// ---- What the digest leaves out, and why.

struct LeftOut {
    u8 first, count;
    const char* reason;
};

// The fields of the BIOS data area that move by themselves between two
// digests, as measured on every DOS the tests run on: the keys and the
// clock on all of them, the diskette's on MS-DOS 4.00 and FreeDOS in QEMU
// (which read the boot diskette), the break flag where a break handed to
// DOS leaves it set (MS-DOS 4.00, DOSBox).  No interrupt vector moves by
// itself so: all 256 are compared.
static const LeftOut leftOutBios[] = {
    {0x1A, 4, "the keyboard buffer's head and tail, which every key moves"},
    {0x1E, 32, "the keyboard buffer, which keeps the keys typed after they are read"},
    {0x3E, 3, "the diskette drives' recalibration and motor state and the motors' time-out, which the timer counts down"},
    {0x41, 8, "the last diskette operation's status and results"},
    {0x6C, 5, "the tick count and its midnight flag, which the timer moves"},
    {0x71, 1, "the Ctrl-Break flag, which the BIOS sets at a Ctrl-Break and only the FreeDOS kernel clears"},
    {0x94, 2, "the diskette drives' current cylinders"},
    {0, 0, 0},
};

static const LeftOut* Find(const LeftOut* list, u16 n) {
    for (; list->count; ++list)
        if (n >= list->first && n < list->first + list->count) return list;
    return 0;
}

// ---- The memory.

// CRC-16 (CCITT) of count bytes at segment:offset.
static u16 Checksum(u16 segment, u16 offset, u16 count) {
    u16 crc = 0xFFFF;
    const u8 __far* p = Far(segment, offset);
    while (count--) {
        crc = (u16)(crc ^ (u16)*p++ << 8);
        for (u8 bit = 0; bit < 8; ++bit) crc = (u16)(crc & 0x8000 ? crc << 1 ^ 0x1021 : crc << 1);
    }
    return crc;
}

static bool IsMark(u8 mark) { return mark == 'M' || mark == 'Z'; }

// A program prefix begins with INT 20h.
static bool BeginsPrefix(u16 segment) { return segment != 0 && PeekWord(segment, 0) == 0x20CD; }

// An environment segment that has a memory control block.
static bool HasBlock(u16 segment) { return segment != 0 && IsMark(PeekByte((u16)(segment - 1), 0)); }

// A prefix whose environment has a memory control block: the kind that
// runs a batch file.
static bool IsShellPrefix(u16 segment) { return BeginsPrefix(segment) && HasBlock(PeekWord(segment, 0x2C)); }

static u16 prefixes[64];
static u16 prefixCount;

static void AddPrefix(u16 segment) {
    for (u16 i = 0; i < prefixCount; ++i)
        if (prefixes[i] == segment) return;
    if (prefixCount < sizeof prefixes / sizeof *prefixes) prefixes[prefixCount++] = segment;
}

static u16 behindShell;  // the paragraph behind the shell's environment

static void PutBlock(const char* kind, u16 mcb) {
    PutText(kind);
    PutH(mcb);
    PutText(": ");
    u8 mark = PeekByte(mcb, 0);
    if (IsMark(mark)) {
        Put((char)mark);
    } else {
        PutHexByte(mark);
        Put('h');
    }
    PutText(" owner ");
    PutH(PeekWord(mcb, 1));
    PutText(" size ");
    PutH(PeekWord(mcb, 3));
    if (mcb == behindShell) PutText(", behind the environment of the batch file's shell");
    EndLine();
}

// The chain from the first block: each block, and the prefixes in it.
// Returns the segment of the last block's header, or 0 when the chain is
// broken (then the line says where).
static u16 WalkChain(u16 first, bool upperOnly, u16 conventionalEnd) {
    u16 mcb = first;
    for (u16 steps = 0; steps < 1000; ++steps) {
        u8 mark = PeekByte(mcb, 0);
        bool upper = upperOnly && mcb > conventionalEnd;
        if (!IsMark(mark)) {
            if (!upperOnly || upper) {
                PutBlock(upperOnly ? "upper block " : "block ", mcb);
                PutText(upperOnly ? "upper chain end: broken at " : "chain end: broken at ");
                PutH(mcb);
                EndLine();
            }
            return 0;
        }
        u16 block = (u16)(mcb + 1);
        if (!upperOnly || upper) {
            PutBlock(upperOnly ? "upper block " : "block ", mcb);
            if (PeekWord(mcb, 1) == block && BeginsPrefix(block)) AddPrefix(block);
        }
        u16 next = (u16)(block + PeekWord(mcb, 3));
        if (mark == 'Z' || next <= mcb) {
            if (!upperOnly || upper) {
                PutText(upperOnly ? "upper chain end: " : "chain end: ");
                Put((char)mark);
                PutText(" block ");
                PutH(mcb);
                PutText(", memory to ");
                PutH(next);
                EndLine();
            }
            return mcb;
        }
        mcb = next;
    }
    PutText("chain end: none in 1000 blocks");
    EndLine();
    return 0;
}

static void PutUpperMemory(u16 first, u16 conventionalEnd) {
    u8 linked = DosMajorVersion() >= 5 ? DosUpperLink() : 0xFF;
    if (linked == 0xFF) {
        PutText("upper memory: DOS links none");
        EndLine();
        return;
    }
    if (!linked && !DosSetUpperLink(1)) {
        PutText("upper memory: none");
        EndLine();
        return;
    }
    WalkChain(first, true, conventionalEnd);
    if (!linked) DosSetUpperLink(0);
}

static void PutPrefixField(u16 segment, const char* field) {
    PutText("prefix ");
    PutH(segment);
    Put(' ');
    PutText(field);
    PutText(": ");
}

static void PutBytes(u16 segment, u16 offset, u16 count) {
    for (u16 i = 0; i < count; ++i) {
        if (i) Put(' ');
        PutHexByte(PeekByte(segment, (u16)(offset + i)));
    }
}

static void PutPrefix(u16 segment, bool own) {
    PutPrefixField(segment, "parent");
    PutH(PeekWord(segment, 0x16));
    EndLine();
    PutPrefixField(segment, "environment");
    PutH(PeekWord(segment, 0x2C));
    EndLine();
    PutPrefixField(segment, "memory end");
    PutH(PeekWord(segment, 0x02));
    EndLine();
    static const char* const names[] = {"terminate", "break", "critical error"};
    for (u16 i = 0; i < 3; ++i) {
        PutPrefixField(segment, names[i]);
        PutFarAddress(PeekWord(segment, (u16)(0x0C + 4 * i)), PeekWord(segment, (u16)(0x0A + 4 * i)));
        EndLine();
    }
    // The length and the text up to its CR: behind that, a shell keeps
    // whatever the tail of a command it ran last left.
    PutPrefixField(segment, "tail");
    u8 n = PeekByte(segment, 0x80);
    PutBytes(segment, 0x80, n < 14 ? (u16)(n + 2) : 16);
    if (own) PutText(" (the witness's own)");
    EndLine();
}

// The environment: the length of its strings, up to and with the empty
// string that ends them (the capacity when they do not end).
static u16 UsedLength(u16 segment, u16 capacity) {
    u16 pos = 0;
    while (pos < capacity) {
        if (PeekByte(segment, pos) == 0) return (u16)(pos + 1);
        while (pos < capacity && PeekByte(segment, pos) != 0) ++pos;
        ++pos;
    }
    return capacity;
}

static void PutEnvironment(u16 owner, const char* role) {
    u16 segment = PeekWord(owner, 0x2C);
    if (!HasBlock(segment)) return;
    u16 capacity = (u16)(PeekWord((u16)(segment - 1), 3) << 4);
    u16 used = UsedLength(segment, capacity);
    PutText("environment ");
    PutH(segment);
    PutText(" of ");
    PutH(owner);
    PutText(": capacity ");
    PutH(capacity);
    PutText(" used ");
    PutH(used);
    if (role) {
        PutText(" strings ");
        PutHex(Checksum(segment, 0, used));
        PutText(" (");
        PutText(role);
        PutText(")");
    } else {
        PutText(" all ");
        PutHex(Checksum(segment, 0, capacity));
    }
    EndLine();
}

static void PutVectors() {
    for (u16 n = 0; n < 256; ++n) {
        PutText("vector ");
        PutHexByte((u8)n);
        PutText("h: ");
        PutFarAddress(PeekWord(0, (u16)(4 * n + 2)), PeekWord(0, (u16)(4 * n)));
        EndLine();
    }
}

static void PutBiosData() {
    for (u16 row = 0; row < 256; row += 16) {
        PutText("bios 0040:");
        PutHex(row);
        PutText(": ");
        for (u16 i = row; i < row + 16; ++i) {
            if (i != row) Put(' ');
            if (Find(leftOutBios, i)) PutText("--");
            else PutHexByte(PeekByte(0x40, i));
        }
        EndLine();
    }
    for (const LeftOut* out = leftOutBios; out->count; ++out) {
        PutText("bios left out 0040:");
        PutHex(out->first);
        Put('h');
        if (out->count > 1) {
            Put('-');
            PutHex((u16)(out->first + out->count - 1));
            Put('h');
        }
        PutText(": ");
        PutText(out->reason);
        EndLine();
    }
}

// The extended BIOS data area, which the BIOS keeps at the top of
// conventional memory, where a slip past the end of DOS's last block
// lands: its size in kilobytes is its first byte.
static void PutExtendedBiosData() {
    u16 segment = PeekWord(0x40, 0x0E);
    PutText("bios extended data: ");
    if (segment == 0) {
        PutText("none");
    } else {
        u16 kilobytes = PeekByte(segment, 0);
        PutH(segment);
        PutText(" size ");
        PutH(kilobytes);
        PutText(" KB all ");
        PutHex(Checksum(segment, 0, (u16)(kilobytes < 64 ? kilobytes << 10 : 0xFFFF)));
    }
    EndLine();
}

static int Digest(const char* name) {
    output = DosCreate(name);
    if (output == 0xFFFF) return 2;

    // The shell that runs the batch file: the witness's parent, or where
    // that has no environment block (SvarCOM), the owner of its Ctrl-Break
    // exit.  The memory control block behind its environment is the one
    // that a slip past the end of RUK's stores would hit.
    u16 own = OwnSegment();
    u16 shell = PeekWord(own, 0x16);
    if (!IsShellPrefix(shell)) shell = PeekWord(own, 0x10);
    if (!IsShellPrefix(shell)) shell = 0;
    if (shell) {
        u16 env = PeekWord(shell, 0x2C);
        behindShell = (u16)(env + PeekWord((u16)(env - 1), 3));
    }
    PutText("shell: ");
    PutH(shell);
    EndLine();

    u32 list = DosListOfLists();
    u16 first = PeekWord((u16)(list >> 16), (u16)((u16)list - 2));
    PutText("first block: ");
    PutH(first);
    EndLine();
    u16 end = WalkChain(first, false, 0);
    if (end) PutUpperMemory(first, end);

    // The prefixes up the chain of parents from the witness's own, which
    // may lie outside the chain (DOSBox's shell does), and the one its
    // Ctrl-Break exit names (SvarCOM's resident part).
    u16 segment = own;
    for (u16 steps = 0; steps < 16 && BeginsPrefix(segment); ++steps) {
        AddPrefix(segment);
        u16 parent = PeekWord(segment, 0x16);
        if (parent == segment) break;
        segment = parent;
    }
    if (BeginsPrefix(PeekWord(own, 0x10))) AddPrefix(PeekWord(own, 0x10));

    for (u16 i = 0; i < prefixCount; ++i) PutPrefix(prefixes[i], prefixes[i] == own);
    // Each environment once, by the first prefix that names it.
    for (u16 i = 0; i < prefixCount; ++i) {
        u16 env = PeekWord(prefixes[i], 0x2C);
        bool seen = false;
        for (u16 j = 0; j < i; ++j)
            if (PeekWord(prefixes[j], 0x2C) == env) seen = true;
        if (seen) continue;
        const char* role = 0;
        if (prefixes[i] == shell) role = "the batch file's shell";
        if (prefixes[i] == own) role = "the witness's own";
        PutEnvironment(prefixes[i], role);
    }
    PutVectors();
    PutBiosData();
    PutExtendedBiosData();
    Flush();
    DosClose(output);
    return failed ? 2 : 0;
}

// ---- The comparison.

static const u16 MaxDigest = 16384;
static const u16 MaxLines = 640;
static char oldText[MaxDigest], newText[MaxDigest];

struct Lines {
    char* line[MaxLines];
    u16 nameLength[MaxLines];
    bool matched[MaxLines];
    u16 count;
};
static Lines oldLines, newLines;

// Reads the file and splits it into lines, each ended by a zero.
static bool Load(const char* name, char* text, Lines* lines) {
    u16 handle = DosOpenForReading(name);
    if (handle == 0xFFFF) return false;
    u16 n = DosRead(handle, text, MaxDigest - 1);
    DosClose(handle);
    if (n == 0xFFFF || n == MaxDigest - 1) return false;
    text[n] = 0;
    lines->count = 0;
    char* p = text;
    while (*p) {
        char* start = p;
        while (*p && *p != '\r' && *p != '\n') ++p;
        if (*p == '\r') *p++ = 0;
        if (*p == '\n') *p++ = 0;
        if (!*start) continue;
        if (lines->count == MaxLines) return false;
        u16 name = 0;
        while (start[name] && !(start[name] == ':' && start[name + 1] == ' ')) ++name;
        lines->line[lines->count] = start;
        lines->nameLength[lines->count] = name;
        lines->matched[lines->count] = false;
        lines->count++;
    }
    return true;
}

static bool SameName(const Lines* a, u16 i, const Lines* b, u16 j) {
    u16 n = a->nameLength[i];
    if (b->nameLength[j] != n) return false;
    for (u16 k = 0; k < n; ++k)
        if (a->line[i][k] != b->line[j][k]) return false;
    return true;
}

static bool SameText(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

static void PutLine(const Lines* lines, u16 i, const char* what) {
    const char* line = lines->line[i];
    u16 n = lines->nameLength[i];
    for (u16 k = 0; k < n; ++k) Put(line[k]);
    PutText(what);
    if (line[n]) PutText(line + n + 2);
}

static bool IsSpace(u8 c) { return c == ' ' || c == '\t'; }

static int Compare(char* oldName, char* newName) {
    output = 1;
    if (!Load(oldName, oldText, &oldLines) || !Load(newName, newText, &newLines)) {
        PutText("WITNESS: a digest cannot be read");
        EndLine();
        Flush();
        return 2;
    }
    bool differ = false;
    u16 next = 0;  // where the match of the next old line is looked for first
    for (u16 i = 0; i < oldLines.count; ++i) {
        u16 found = 0xFFFF;
        for (u16 k = 0; k < newLines.count && found == 0xFFFF; ++k) {
            u16 j = (u16)((next + k) % newLines.count);
            if (!newLines.matched[j] && SameName(&oldLines, i, &newLines, j)) found = j;
        }
        if (found == 0xFFFF) {
            PutLine(&oldLines, i, " gone: ");
            EndLine();
            differ = true;
            continue;
        }
        newLines.matched[found] = true;
        next = (u16)(found + 1);
        if (!SameText(oldLines.line[i], newLines.line[found])) {
            PutLine(&oldLines, i, " changed: ");
            PutText(" -> ");
            const char* line = newLines.line[found];
            PutText(line + newLines.nameLength[found] + 2);
            EndLine();
            differ = true;
        }
    }
    for (u16 j = 0; j < newLines.count; ++j) {
        if (newLines.matched[j]) continue;
        PutLine(&newLines, j, " new: ");
        EndLine();
        differ = true;
    }
    Flush();
    return differ ? 1 : 0;
}

// The next word of the command tail, ended by a zero; 0 when there is none.
static char* NextWord(u8** p) {
    while (IsSpace(**p)) ++*p;
    if (!**p) return 0;
    char* word = (char*)*p;
    while (**p && !IsSpace(**p)) ++*p;
    if (**p) *(*p)++ = 0;
    return word;
}

extern "C" int ToolMain() {
    u8* p = program_prefix + 0x81;
    p[program_prefix[0x80]] = 0;
    char* first = NextWord(&p);
    if (!first) return 2;
    if (first[0] == '/' && (first[1] | 0x20) == 'c' && !first[2]) {
        char* oldName = NextWord(&p);
        char* newName = NextWord(&p);
        if (!oldName || !newName) return 2;
        return Compare(oldName, newName);
    }
    return Digest(first);
}
