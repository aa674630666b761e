// F: a file's size or date; FP: a name's full path and its depth.
#include "commands/disk/disk.h"
#include "commands/time/date_time.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"
#include "platform/platform.h"

Measured measured;

u16 OpenAndMeasure(u16 pos, u16 len) {
    if (pos == 0) FailInvalidCommand();
    char* name = (char*)PREFIX + pos;
    // C:\DOS\ is opened as C:\DOS; A:\ and a lone \ stay.
    if (len > 1 && name[len - 1] == '\\' && name[len - 2] != ':' && name[len - 2] != ' ') len--;
    name[len] = 0;
    measured.size = 0;
    u16 error = DosOpen(name, 0, &measured.handle);
    if (error == 0) {
        u32 start;
        DosSeek(measured.handle, 2, 0, &measured.size);
        DosSeek(measured.handle, 0, 0, &start);
        return 0;
    }
    measured.handle = 0;
    // A drive's root and its current directory (\, C:\ and C:) have no
    // directory entry to open or to ask the attributes of, and DOSes
    // answer them differently: each is a directory when its drive is one.
    u8 drive = 0xFF;  // none
    if (len == 1) {
        if (name[0] == '\\') drive = 0;  // the current one
    } else if (len - 2u < 2u && name[1] == ':' && (len == 2 || name[2] == '\\')) {
        drive = (u8)((name[0] | 0x20) - 'a' + 1);
    }
    if (drive <= 26 && DosCurrentDirectory(drive, result.text) == 0) return 0;
    if (error != 5) return error;
    u16 attributes;
    error = DosGetAttributes(name, &attributes);
    if (error == 0 && !(attributes & 0x10)) error = 5;  // refused, and no directory
    return error;
}

// FP: the canonical path from DOS, and the level of the directory that
// holds a named file, or of a named directory, with the root at 0.
static u16 FullPath() {
    u8 name[130];
    u16 len = line.secondLen;
    CopyBytes(name, PREFIX + line.secondPos, len);
    // A name that ends in \, : or . names a directory, and one that ends
    // in \ or : is asked for as its "." entry; no name is the current one.
    u8 last = '\\';
    if (len != 0) last = name[len - 1];
    u8 file = 0;
    if (last == '\\' || last == ':') name[len++] = '.';
    else if (last != '.') file = 1;
    name[len] = 0;
    result.text[0] = 0;  // what stays when DOS writes nothing
    DosTruename((const char*)name, result.text);
    u16 levels = CountLevels(result.text);
    result.length = Low(levels);
    u8 depth = (u8)(High(levels) - file);
    if (Low(levels) <= 3) depth--;  // the root
    return depth;
}

// What the local switches mean to F: /E (or /Y) asks for the date (and
// the builder reads /C); otherwise /X gives the byte count in hexadecimal
// as the result.
static const LocalSwitch dateForm = SwitchE, hexadecimalBytes = SwitchX;

u16 FileInformation() {
    if (line.letters[1] == 'P') return FullPath();
    if (u16 error = OpenAndMeasure(line.secondPos, line.secondLen)) return error;
    if (Given(dateForm)) {
        if (measured.handle == 0) return 0;
        u16 code = line.sw.wait;
        if ((s16)code < 2) code = 2;  // the day; a file's date has no weekday
        return BuildFileDateTime(DosFileDateTime(measured.handle), code);
    }
    u32 value = measured.size;  // 0 for a directory
    if (Given(hexadecimalBytes)) AppendHex(value);
    if (line.sw.attribute == 0 && value != 0) value = (value >> 10) + 1;  // any byte starts a kilobyte
    if (!Given(hexadecimalBytes)) SetResultNumber(value);
    return ScaleExitCode(value, 0);
}
