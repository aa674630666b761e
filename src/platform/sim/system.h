// What the simulated PC knows for the system queries: the CMOS memory, the
// printer, DESQview, 4DOS and Windows, the processor, an ANSI console
// driver and the last restart.
#ifndef RUK_PLATFORM_SIM_SYSTEM_H
#define RUK_PLATFORM_SIM_SYSTEM_H

#include <string>
#include <vector>

#include "platform/types.h"

namespace sim {

struct SystemState {
    SystemState() {
        cmos[0x18] = cmos[0x31] = 0x3C;  // 15360 KB of extended memory: a 16 MB machine
    }
    u8 cmos[128] = {};
    u8 cmosIndex = 0;  // the last location written to port 70h

    u8 printerStatus = 0x90;  // what interrupt 17h reports for printer 0
    int printerInits = 0;

    u16 desqview = 0;  // its version as it reports it in BX, major high; 0: not running
    u16 fourDos = 0;   // the same, major low; 0: not loaded
    // Windows in real or standard mode answers 4680h with AX = 0; in
    // enhanced mode it answers 1600h with its major version in AL.
    bool windowsRealStandard = false;
    u8 windowsEnhanced = 0;
    u16 objection = 0;  // what resident programs answer to 1605h in CX
    std::vector<u16> broadcasts;  // 1605h start-up, 1606h exit, as sent

    u8 processorClass = 3;  // 0 (8086), 1 (80186), 2 (80286) or 3 (80386 and later)

    // An ANSI driver on the console device answers ESC[6n with
    // ESC[row;columnR and CR, arriving as keys.
    bool ansiDriver = false;
    u8 ansiState = 0;  // 1: after ESC, 2: inside ESC[
    std::string ansiParameters;

    u16 restartFlag = 0;  // the word at 0040:0072h at the jump to F000:FFF0h
};

}  // namespace sim

#endif
