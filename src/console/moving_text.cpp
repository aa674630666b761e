// T: the first 4 KB of a text file moves along the bottom row, a byte a
// step, until an allowed key comes; the key is the answer, as for C.
#include "commands/disk/disk.h"
#include "console/keys.h"
#include "core/command_line.h"
#include "core/commands.h"
#include "core/output.h"
#include "core/result.h"
#include "platform/platform.h"

static const u16 bufferParagraphs = 0x100;  // 4096 bytes
static const u8 frameWidth = 79;

// The time of day as the second times 256 plus the hundredths.
static inline u16 TimeValue() { return (u16)DosGetTime(); }

static inline u16 RunMarquee(u16 count) {
    DosDirectInput(true);  // flush the keyboard; a character it returns is dropped
    u16 offset = 0;
    for (;;) {
        VideoSetCursor(24, 0);
        u8 frame[frameWidth];
        FarRead(frame, workBuffer, offset, frameWidth);
        WriteStdErr(frame, frameWidth);
        if (DosInputReady()) return ReadKey();
        if (++offset >= count - frameWidth) offset = 0;
        // One step: 15 hundredths; when the second runs over from 59 to 0,
        // the reading that fell below the reference becomes the reference.
        u16 reference = TimeValue();
        for (;;) {
            u16 now = TimeValue();
            if (now < reference) reference = now;
            if (now - reference >= 15) break;
        }
    }
}

u16 MovingText() {
    AllocateWorkBuffer(bufferParagraphs);
    if (OpenAndMeasure(line.quotedPos, line.quotedLen) != 0) FailInvalidCommand();
    u32 size = measured.size;
    u16 n = size >= 4096 ? 4096 : (u16)size;
    u16 count;
    if (n == 0 || DosReadFar(measured.handle, workBuffer, 0, n, &count) != 0 || count < frameWidth + 1)
        FailInvalidCommand();
    for (;;) {
        u16 key = RunMarquee(count);
        result.length = 0;
        if (u8 code = FilterKey(key)) return code;
    }
}
