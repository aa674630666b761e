#include "core/result.h"

#include "core/command_line.h"
#include "platform/platform.h"

ResultBuffer result;
u8* resultStart = result.text;

u8 FoldKey(u8 c) {
    if (c == ' ') return 0xFF;
    if (c >= 'a' && c <= 'z') return (u8)(c - 'a' + 'A');
    return c;
}

// The digits of value in base 10 or 16, the highest first, appended to the
// result string.
static void AppendDigits(u32 value, u16 base) {
    u32 rest = value / base;
    if (rest != 0) AppendDigits(rest, base);
    // The remainder is below base, so the low 16 bits of value - rest * base
    // are all of it.
    u16 digit = (u16)((u16)value - (u16)rest * base + '0');
    if (digit > '9') digit += 'A' - '9' - 1;
    result.text[result.length++] = (u8)digit;
}

void AppendHex(u32 value) { AppendDigits(value, 16); }

u16 SetResultNumber(u32 value) {
    result.length = 0;
    if (Given(SwitchH)) {
        AppendHex(value);
    } else if ((value >> 16) > 9) {
        result.text[0] = '*';
        result.length = 1;
    } else {
        AppendDigits(value, 10);
    }
    return (u16)value;
}

u8 CopyFarToResult(u16 segment, u16 offset, u8 count) {
    result.length = count;
    FarRead(resultStart, segment, offset, count);
    return result.length;
}

u8 CopyToResult(u16 offset, u8 count) {
    return CopyFarToResult(OwnSegment(), (u16)(line.quotedPos + offset), count);
}

static inline bool IsBlank(u8 c) { return c == ' ' || c == 0xFF || c == '\t'; }

// An empty result keeps its start where it was.
u8 TrimResult() {
    u8* start = resultStart;
    u8* end = start + result.length;
    if (Given(SwitchTL))
        while (start != end && IsBlank(*start)) start++;
    if (Given(SwitchTR))
        while (end != start && IsBlank(end[-1])) end--;
    if (start != end) resultStart = start;
    return result.length = (u8)(end - start);
}

void ApplyCase() {
    u8* end = resultStart + result.length;
    for (u8* p = resultStart; p != end; p++) {
        u8 c = *p;
        if (Given(SwitchU)) {  // over /L
            c = FoldKey(c);
        } else if (c == 0xFF) {
            c = ' ';
        } else if (c >= 'A' && c <= 'Z') {
            c = (u8)(c - 'A' + 'a');
        }
        *p = c;
    }
}

u8 SaturateExitCode(u16 q) {
    if (line.eModifier) q /= 10;
    return q > 255 ? 255 : (u8)q;
}

u8 ScaleExitCode(u32 value, u16 divisor) {
    if (line.sw.wait != 0) {
        divisor = line.sw.wait;
        line.eModifier = 0;
    }
    u16 high = (u16)(value >> 16);
    if (divisor != 0) {
        if (high >= divisor) return 255;
        return SaturateExitCode((u16)(value / divisor));
    }
    if (high != 0) return 255;
    return SaturateExitCode((u16)value);
}
