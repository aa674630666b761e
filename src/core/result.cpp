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

static void AppendDigits(u32 value, u8 base, u8 width) {
    u8 digits[10];
    u8 n = 0;
    do {
        u8 d = (u8)(value % base);
        digits[n++] = (u8)(d < 10 ? '0' + d : 'A' + d - 10);
        value /= base;
    } while (value != 0 || n < width);
    while (n != 0) result.text[result.length++] = digits[--n];
}

void AppendHex(u32 value) {
    u16 high = (u16)(value >> 16);
    if (high != 0) {
        AppendDigits(high, 16, 1);
        AppendDigits(value & 0xFFFF, 16, 4);
    } else {
        AppendDigits(value, 16, 1);
    }
}

u16 SetResultNumber(u32 value) {
    result.length = 0;
    if (Given(SwitchH)) {
        AppendHex(value);
    } else if ((value >> 16) > 9) {
        result.text[0] = '*';
        result.length = 1;
    } else {
        AppendDigits(value, 10, 1);
    }
    return (u16)value;
}

u8 CopyFarToResult(u16 segment, u16 offset, u8 count) {
    FarRead(resultStart, segment, offset, count);
    result.length = count;
    return count;
}

u8 CopyToResult(u16 offset, u8 count) {
    return CopyFarToResult(OwnSegment(), (u16)(line.quotedPos + offset), count);
}

static bool IsBlank(u8 c) { return c == ' ' || c == 0xFF || c == '\t'; }

u8 TrimResult() {
    if (Given(SwitchTL)) {
        u8 n = 0;
        while (n < result.length && IsBlank(resultStart[n])) n++;
        if (n == result.length) {
            result.length = 0;
        } else {
            resultStart += n;
            result.length = (u8)(result.length - n);
        }
    }
    if (Given(SwitchTR)) {
        while (result.length != 0 && IsBlank(resultStart[result.length - 1])) result.length--;
    }
    return result.length;
}

void ApplyCase() {
    for (u8 i = 0; i < result.length; i++) {
        u8 c = resultStart[i];
        if (Given(SwitchU)) {  // over /L
            c = FoldKey(c);
        } else if (c == 0xFF) {
            c = ' ';
        } else if (c >= 'A' && c <= 'Z') {
            c = (u8)(c - 'A' + 'a');
        }
        resultStart[i] = c;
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
