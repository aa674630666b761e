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
    if (len == 1 ? name[0] == '\\' : len - 2u < 2u && name[1] == ':' && (len == 2 || name[2] == '\\')) {
        u8 drive = len == 1 ? 0 : (u8)((name[0] | 0x20) - 'a' + 1);  // 0: the current one
        if (drive <= 26 && DosCurrentDirectory(drive, result.text) == 0) return 0;
    }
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
    u8 len = (u8)line.secondLen;
    CopyBytes(name, PREFIX + line.secondPos, len);
    u8 last = len ? name[len - 1] : '\\';
    bool directory = last == '\\' || last == ':' || last == '.';
    if (last != '.' && directory) name[len++] = '.';
    name[len] = 0;
    result.text[0] = 0;  // what stays when DOS writes nothing
    DosTruename((const char*)name, result.text);
    u16 levels = CountLevels(result.text);
    u8 depth = High(levels);
    result.length = Low(levels);
    if (!directory) depth--;
    if (result.length <= 3) depth--;
    return depth;
}

// What the local switches mean to F: /E (or /Y) asks for the date, and
// then /C for the date as it is packed; otherwise /X gives the byte count
// in hexadecimal as the result.
static const LocalSwitch dateForm = SwitchE, packedDate = SwitchC, hexadecimalBytes = SwitchX;

u16 FileInformation() {
    if (line.letters[1] == 'P') return FullPath();
    if (u16 error = OpenAndMeasure(line.secondPos, line.secondLen)) return error;
    if (Given(dateForm)) {
        if (measured.handle == 0) return 0;
        u32 stamp = DosFileDateTime(measured.handle);
        if (Given(packedDate)) {
            u16 date = (u16)(stamp >> 16);
            SetResultNumber(date);
            return date & 31;
        }
        return BuildFileDateTime(stamp, (s16)line.sw.wait < 2 ? 2 : line.sw.wait);
    }
    u32 value = measured.size;  // 0 for a directory
    if (Given(hexadecimalBytes)) AppendHex(value);
    if (line.sw.attribute == 0) value = value == 0 ? 0 : (value >> 10) + 1;
    if (!Given(hexadecimalBytes)) SetResultNumber(value);
    return ScaleExitCode(value, 0);
}
