// P: is the first printer ready?  PE initialises it first and lets the
// Print Screen key work only while it is ready (never under /X).  A second
// argument tests chosen status bits instead.
#include "console/prompt.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"
#include "platform/bios_data.h"
#include "platform/platform.h"

static const u8 errorBits = 0x29;  // time-out, I/O error, out of paper
static const u8 readyBits = 0x90;  // selected, not busy

// PE /X: the Print Screen key never works.
static const LocalSwitch noPrintScreen = SwitchX;

u16 PrinterReady() {
    ShowPrompt();
    NewLine();
    u8 function = 0x02;  // the status
    if (line.eModifier) function = 0x01;  // initialise
    u8 status = PrinterStatus(function);
    u16 mask = SecondArgumentNumber();
    // The mask's high byte passes unchanged.
    if (mask != 0) return SetResultNumber(mask & (0xFF00 | status));
    u16 ready = 0;
    u8 keyIgnored = 1;  // the print-screen status: 01h makes the BIOS ignore the key
    if (!(status & errorBits) && (status & readyBits)) {
        ready = 1;
        if (!Given(noPrintScreen)) keyIgnored = 0;
    }
    if (line.eModifier) PokeByte(BiosData::Segment, BiosData::PrintScreenStatus, keyIgnored);
    return SetResultNumber(ready);
}
