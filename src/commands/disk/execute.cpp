// X: runs a program and hands back its return code; XE: the full path
// this program was started from.
#include "commands/disk/disk.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/environment.h"
#include "core/result.h"
#include "platform/platform.h"
#include "platform/prefix.h"

// XE: DOS 3 and later put a count word and the program's path behind the
// final zero of its environment.  A block without strings has that zero at
// offset 0.
static u16 OwnPath() {
    u16 env = (u16)(PREFIX[Prefix::Environment + 1] << 8 | PREFIX[Prefix::Environment]);
    u16 at = 0;
    while (PeekByte(env, at) != 0) {  // a string: to its zero
        do
            if (++at >= 0x8000) return 0;
        while (PeekByte(env, at) != 0);
        at++;
    }
    CopyFarToResult(env, (u16)(at + 3), 255);
    u16 n = 0;
    while (n < 255 && result.text[n] != 0) n++;
    result.length = (u8)n;
    return result.text[0];
}

u16 ExecuteProgram() {
    if (line.eModifier) return OwnPath();
    // The child's command tail is built in place: a length byte in front of
    // the second argument's text and a CR behind it; without a second
    // argument, an empty tail behind the program's path, whose NUL is the
    // length byte; without either, over RUK's own tail.
    const char* path = "";
    u16 tail = Prefix::TailLength;
    u16 q = line.quotedPos;
    if (q != 0) {
        u16 end = q + line.quotedLen;  // the closing double quote
        if (line.secondPos == end + 1) {
            // A bare word right behind the quote needs the quote for its
            // length byte: the path moves onto its opening quote.
            for (u16 i = q; i < end; i++) PREFIX[i - 1] = PREFIX[i];
            q--;
            end--;
        }
        path = (const char*)PREFIX + q;
        PREFIX[end] = 0;
        tail = end;
        // DOS loads any file without an EXE header as a .COM image, the
        // text of a batch file too: that is refused as DOS refuses a
        // program of an invalid format.
        const u8* extension = PREFIX + end - 4;
        if (end - q >= 4 && extension[0] == '.' && (extension[1] & 0xDF) == 'B' && (extension[2] & 0xDF) == 'A' &&
            (extension[3] & 0xDF) == 'T')  // in either case
            return 11;
    }
    u16 len = line.secondLen;
    if (line.secondPos != 0) tail = line.secondPos - 1;
    PREFIX[tail] = (u8)len;
    PREFIX[tail + 1 + len] = '\r';
    // The first two names of the arguments go into the two FCBs.
    u8* first = PREFIX + (line.firstFilePos ? line.firstFilePos : tail + 1);
    u8* after = DosParseFcb(first, PREFIX + Prefix::Fcb1);
    if (line.secondFilePos) after = PREFIX + line.secondFilePos;
    DosParseFcb(after, PREFIX + Prefix::Fcb2);
    // EXEC parameter block: the environment (0: a copy of RUK's), then the
    // command tail and the two FCBs as far pointers.
    static u16 block[7];
    u16 segment = OwnSegment();
    block[1] = tail;
    block[2] = segment;
    block[3] = Prefix::Fcb1;
    block[4] = segment;
    block[5] = Prefix::Fcb2;
    block[6] = segment;
    ForgetWalk();
    u16 error = DosExec(path, block);
    if (error != 0) return error;
    u16 ending = DosChildReturn();
    if (High(ending) != 0) return 20 + High(ending);  // Ctrl-C, critical error, resident
    return SetResultNumber(Low(ending));
}
