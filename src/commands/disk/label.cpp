// L: the volume label of a drive, or its serial number; LE compares it.
#include "commands/disk/disk.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"
#include "platform/platform.h"

// What /H, /N and /K mean to L: the serial number, and the label that the
// boot record keeps (both from the media identification), and whether the
// drive is local or remote.
static const GlobalSwitch serialNumber = SwitchH;
static const LocalSwitch bootRecordLabel = SwitchN, localOrRemote = SwitchK;

// Leaves the label (or the serial text) as the result string; returns 0
// when there is none, 1 when there is, 2 when the media identification
// request failed.
static u8 FindLabel(u8 drive) {
    static u8 area[64];  // the found directory entry, or the media record
    const u8* label = area + 6;
    if (Given(serialNumber) || Given(bootRecordLabel)) {
        area[0] = area[1] = 0;  // information level 0
        if (DosMediaId(drive, area) != 0) return 2;
        if (Given(serialNumber)) {
            // The serial number as 1A2B-3C4D: each half with its leading
            // zeros behind a 1, which then gives way.
            AppendHex(0x10000 | (u32)Word(area[5], area[4]));
            AppendHex(0x10000 | (u32)Word(area[3], area[2]));
            result.text[5] = '-';
            resultStart++;
            result.length = 9;
            return 1;
        }
    } else {  // the volume-label entry of the root directory
        static u8 fcb[44];  // an extended FCB for any volume label
        fcb[0] = 0xFF;
        fcb[6] = 0x08;
        fcb[7] = drive;
        FillBytes(fcb + 8, '?', 11);  // any name
        if (DosFindFirstFcb(fcb, area) != 0) return 0;
        label += 2;
    }
    CopyBytes(result.text, label, 11);
    u16 n = 11;
    while (n != 0 && result.text[n - 1] <= ' ') n--;
    result.length = (u8)n;
    return n != 0;
}

u16 VolumeLabel() {
    u8 drive = ProbedDrive();
    if (drive == 0xFF) return 0;
    drive++;  // DOS counts A as 1 here
    u8 found = FindLabel(drive);
    if (found == 0) return 0;
    if (found == 1 && line.eModifier) {
        if (line.quotedPos == 0 || line.quotedLen != result.length) return 0;
        return FarEqual(OwnSegment(), line.quotedPos, resultStart, result.length);
    }
    if (!Given(localOrRemote)) return found == 1;
    u16 attributes;
    if (DosRemote(drive, &attributes) != 0) return 0;
    return 2 + (attributes >> 12 & 1);  // 3 when bit 12 says remote
}
