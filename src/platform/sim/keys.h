// Key values of a US keyboard as the BIOS stores them: scan code high,
// character low.  The enhanced keyboard's separate cursor keys carry E0h.
#ifndef RUK_PLATFORM_SIM_KEYS_H
#define RUK_PLATFORM_SIM_KEYS_H

#include "platform/types.h"

namespace sim {
namespace key {

const u16 Enter = 0x1C0D, Esc = 0x011B, Space = 0x3920, Backspace = 0x0E08, Tab = 0x0F09;
const u16 ShiftTab = 0x0F00, CtrlC = 0x2E03, CtrlBreak = 0x0000;
const u16 F1 = 0x3B00, F3 = 0x3D00, F10 = 0x4400, F11 = 0x8500, F12 = 0x8600;
const u16 Up = 0x4800, PgUp = 0x4900, GrayUp = 0x48E0, GrayPgUp = 0x49E0;
const u16 AltA = 0x1E00, AltQ = 0x1000, Alt255 = 0x00FF;

}  // namespace key

// The key that typing the character c gives (its scan code by the US layout).
u16 KeyOf(u8 c);

}  // namespace sim

#endif
