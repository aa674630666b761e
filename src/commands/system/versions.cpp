// D, DE: the DOS version; DV: DESQview's; 4: 4DOS's; 4E: is Windows
// running?  A version comes as its major number (the minor one for DE)
// and the exit code major * 10 + minor / 10, so 6.22 gives 62.  Where
// DESQview or 4DOS does not answer, both are 0.
#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"
#include "platform/platform.h"

// The version word with the major number in its low byte.
static u16 ReportVersion(u16 version) {
    u16 major = Low(version), minor = High(version);
    SetResultNumber(line.eModifier ? minor : major);
    return (u16)(major * 10 + minor / 10);
}

u16 DosVersions() {
    u16 version;
    if (line.letters[1] == 'V') {
        version = DesqviewVersion();
    } else {
        version = DosTrueVersion();
        if (version == 0) version = DosVersion();
    }
    return ReportVersion(version);
}

// Windows in real or standard mode answers 4680h with 0 (made 80h here),
// in enhanced mode 1600h with a non-zero AL (top bit aside).  When only
// the first answered, Windows' start-up and exit broadcasts go out, as
// Windows itself sends them; the answer stays yes whatever they return.
static u16 WindowsRunning() {
    u8 answer = (u8)((WindowsModeCheck(0x4680) ^ 0x80) | (WindowsModeCheck(0x1600) & 0x7F));
    if (answer == 0x80 && WindowsBroadcast(0x1605) == 0) WindowsBroadcast(0x1606);
    return SetResultNumber(answer != 0);
}

u16 FourDosWindows() { return line.eModifier ? WindowsRunning() : ReportVersion(FourDosVersion()); }
