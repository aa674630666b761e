// L: the volume label of a drive, or its serial number; LE compares it.
#include "commands/disk/disk.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"
#include "platform/platform.h"

// The serial number as two groups of four hexadecimal digits: 1A2B-3C4D.
static void SerialText(u32 serial) {
    u8* p = result.text;
    for (u8 i = 0; i < 8; i++) {
        if (i == 4) *p++ = '-';
        u8 digit = (u8)(serial >> 28);
        *p++ = (u8)(digit < 10 ? '0' + digit : 'A' - 10 + digit);
        serial <<= 4;
    }
    result.length = 9;
}

// Leaves the label (or serial text) as the result string; 0 when there is
// none, 1 when there is, 2 when the media identification request failed.
static u8 FindLabel(u8 drive) {
    static u8 area[64];  // the found directory entry, or the media record
    const u8* label;
    if (Global(HexOutput) || Local(NoNewLine)) {  // /H or /N: the boot record
        area[0] = area[1] = 0;  // information level 0
        if (DosMediaId((u8)(drive + 1), area) != 0) return 2;
        if (Global(HexOutput)) {
            u32 serial;
            __builtin_memcpy(&serial, area + 2, 4);
            SerialText(serial);
            return 1;
        }
        label = area + 6;
    } else {  // the volume-label entry of the root directory
        static u8 fcb[44];  // an extended FCB for any volume label
        fcb[0] = 0xFF;
        fcb[6] = 0x08;
        fcb[7] = (u8)(drive + 1);
        for (u8 i = 8; i < 19; i++) fcb[i] = '?';
        DosSetTransferArea(area);
        if (DosFindFirstFcb(fcb) != 0) return 0;
        label = area + 8;
    }
    u8 n = 11;
    while (n != 0 && label[n - 1] <= ' ') n--;
    for (u8 i = 0; i < n; i++) result.text[i] = label[i];
    result.length = n;
    return n != 0;
}

u16 VolumeLabel() {
    u8 drive = DriveFromArgument();
    if (FloppyFails(drive)) return 0;
    u8 found = FindLabel(drive);
    if (found == 0) return 0;
    if (found == 1 && line.eModifier) {
        if (line.quotedPos == 0 || line.quotedLen != result.length) return 0;
        for (u8 i = 0; i < result.length; i++)
            if (prefix[line.quotedPos + i] != result.text[i]) return 0;
        return 1;
    }
    u8 answer = found == 1;
    if (Local(Countdown)) {  // /K: local or remote instead
        u16 attributes;
        if (DosRemote((u8)(drive + 1), &attributes) != 0) return 0;
        return attributes & 0x1000 ? 3 : 2;
    }
    return answer;
}
