// Reading keys: straight from the BIOS (never standard input), giving idle
// time away while waiting, with Ctrl-Break kept from DOS under /C and an
// optional limit in seconds (/W) with a countdown of the last ten (/K).
#include "console/keys.h"

#include "console/prompt.h"
#include "core/command_line.h"
#include "core/output.h"
#include "platform/platform.h"

// /C keeps Ctrl-Break from DOS while a key is read, and makes Ctrl-C an
// ordinary key; /K shows the countdown.
static const LocalSwitch breakKeptOut = SwitchC, countdown = SwitchK;

u16 PollKey(bool read) {
    ReleaseTimeSlice();
    u8 base = line.sw.keyBase;
    u16 key;
    if (!Given(breakKeptOut)) {
        for (;;) {
            if (KeyboardPeek(base, &key)) {
                if (Low(key) == 3 || key == 0) {
                    // Ctrl-C or Ctrl-Break: DOS's break handling takes over.
                    ScreenNewLine();
                    DosCheckInput();
                }
                break;
            }
            if (!read) break;
        }
    }
    if (read) return KeyboardRead(base);
    return KeyboardPeek(base, &key) ? key : 0;
}

// Under /C the BIOS's Ctrl-Break goes to RUK's handler on interrupt 1Bh.
// A Ctrl-C, or a break that DOS finds by itself at one of RUK's calls (the
// FreeDOS kernel looks at every call while BREAK is on), goes to DOS's
// Ctrl-C exit, interrupt 23h: RUK's returns at once, so that DOS carries on
// with the call instead of ending RUK with its handler on 1Bh.
static u32 savedBreakVector, savedCtrlCVector;

void HookBreak() {
    if (!Given(breakKeptOut)) return;
    savedBreakVector = DosGetVector(0x1B);
    savedCtrlCVector = DosGetVector(0x23);
    DosSetVector(0x23, CtrlCHandler());
    DosSetVector(0x1B, BreakHandler());
}

void UnhookBreak() {
    if (!Given(breakKeptOut)) return;
#ifndef RUK_PLANT_HOOKED_VECTOR
    // (A test build's planted fault, for the memory witness to catch (see
    // tests/dos/CMakeLists.txt), leaves interrupt 1Bh leading into RUK.)
    DosSetVector(0x1B, savedBreakVector);
#endif
    DosSetVector(0x23, savedCtrlCVector);
}

u16 ReadKey() {
    HookBreak();
    u16 key = PollKey(true);
    UnhookBreak();
    return key;
}

// The countdown: a character and a backspace on standard error, under /K.
static void ShowCountdown(u8 c) {
    if (!Given(countdown)) return;
    static u8 text[2] = {0, '\b'};
    text[0] = c;
    WriteStdErr(text, 2);
}

// The DOS time as seconds within its hour, and the hour.
static u8 hour;

static u16 SecondsOfHour() {
    u32 time = DosGetTime();
    u16 hourMinute = (u16)(time >> 16);
    hour = High(hourMinute);
    return (u16)(Low(hourMinute) * 60 + High((u16)time));
}

// Seconds are counted from the start of the hour seen last; every change of
// the hour, midnight included, takes 3600 off the deadline.
u16 TimedReadKey() {
    HookBreak();
    u32 deadline = SecondsOfHour() + (u32)line.sw.wait;
    u8 lastHour = hour;
    line.sw.wait = 0;
    u16 key = 0;
    for (;;) {
        if (PollKey(false) != 0) {
            key = PollKey(true);
            break;
        }
        if (BreakSeen()) break;
        u16 now = SecondsOfHour();
        if (hour != lastHour) {
            lastHour = hour;
            if (deadline <= 3600) break;
            deadline -= 3600;
        }
        if (now >= deadline) break;
        if (deadline <= (u16)(now + 10)) ShowCountdown((u8)('0' - 1 + (u16)deadline - now));
    }
    ShowCountdown('*');
    UnhookBreak();
    return key;
}
