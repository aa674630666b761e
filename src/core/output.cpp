#include "core/output.h"

#include "core/command_line.h"
#include "core/environment.h"
#include "core/result.h"
#include "platform/platform.h"

void WriteStdErr(const void* bytes, u16 count) { DosWrite(2, bytes, count); }

// Each message is followed by BEL, CR and LF, and ended by "$" for DOS
// function 09h, which DOS 1 knows where it knows no handles.
const char messages[] =
    "Invalid command\a\r\n$"
    "Out of environment space\a\r\n$"
    "Unable to open output file\a\r\n$";
static const u8 messageStart[] = {0, 19, 47};
static const u8 messageLength[] = {18, 27, 29};

void WriteMessage(Message message) { WriteStdErr(messages + messageStart[message], messageLength[message]); }

void TraceLine(const char* lead, u16 leadLen) {
    WriteStdErr(lead, leadLen);
    WriteStdErr(resultStart, result.length);
    WriteStdErr("\r\n", 2);
}

static inline void WaitTicks(u8 n) {
    u8 start = (u8)BiosTicks();
    while ((u8)((u8)BiosTicks() - start) <= n) {
    }
}

// One tone of the PC speaker for five ticks of the clock: the larger the
// nibble, the lower the tone.
static void Tone(u16 nibble) {
    SpeakerOn((u16)(0x2A4 * nibble));
    WaitTicks(5);
    SpeakerOff();
}

// /S0 is silence, /S1 (as without /S) the bell, and from /S2 on the two
// nibbles are tones, the high one first; a nibble 0 sounds none.
void SoundSignal() {
    u16 s = line.sw.sound;
    if (s == 1) {
        DosDisplayChar(7);
        return;
    }
    if (s >> 4) Tone(s >> 4);
    if (s & 15) Tone(s & 15);
}

void EndRun(u8 exitCode) {
    if (traceFlag) {
        Clear(SwitchH);  // the exit code in decimal
        ResetResultStart();
        SetResultNumber(exitCode);
        TraceLine("\rErrorLevel: ", 13);
    }
    Terminate(exitCode);
}
