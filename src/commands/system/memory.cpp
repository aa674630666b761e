// M: memory in kilobytes.  Conventional memory from RUK's own prefix up
// (what a program started now could have), all of it under /X, or the
// extended memory that the setup records in the CMOS under /E.
#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"
#include "platform/platform.h"

static const LocalSwitch extended = SwitchE, all = SwitchX;

u16 MemorySize() {
    u16 kilobytes;
    if (Given(extended)) {
        kilobytes = CmosExtendedMemory();
    } else {
        kilobytes = BiosMemorySize();
        if (!Given(all)) {
            // Loaded high, above the top of conventional memory, RUK has
            // none of it above itself.
            u16 below = OwnSegment() >> 6;
            kilobytes = below < kilobytes ? (u16)(kilobytes - below) : 0;
        }
    }
    SetResultNumber(kilobytes);
    return ScaleExitCode(kilobytes, Given(extended) ? 1024 : 0);  // in megabytes
}
