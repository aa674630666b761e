// W: a warm restart, or a cold one (WE), after an optional prompt that
// waits for a key as C does.  With a second argument and no prompt it only
// tells whether the BIOS reset flag asks for a warm restart.
#include "console/keys.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

u16 Reboot() {
    if (line.quotedPos != 0) {
        ReadCharacter();  // whatever it returns, the restart follows
        line.secondLen = 0;
    }
    if (line.secondLen != 0)
        return SetResultNumber(PeekWord(BiosData::Segment, BiosData::ResetFlag) == BiosData::WarmRestart);
    // Read only now: the key wait may have set the E modifier.
    RestartMachine(line.eModifier ? 0 : BiosData::WarmRestart);
}
