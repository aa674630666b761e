// #: where the second argument stands in the quoted argument, counted from
// 1 at the left; /W passes characters over, /X searches from the right.
// #E gives the text before the match instead (after it, under /X).  With
// no second argument, the length of the quoted argument.
#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"
#include "platform/platform.h"

static const LocalSwitch fromTheRight = SwitchX;

u16 SearchString() {
    u16 length = line.quotedLen;
    u16 wanted = line.secondLen;
    if (wanted == 0) return SetResultNumber(length);
    u16 skip = line.sw.wait;
    u16 found = 0;  // the position of the match, from 1
    if (skip < length && wanted <= (u16)(length - skip)) {
        // The whole match lies in the quoted argument; under /X the search
        // starts skip characters before its end and goes left.
        u16 last = (u16)(length - wanted);  // the last place a match fits
        u16 at = skip, step = 1;
        if (Given(fromTheRight)) {
            at = (u16)(length - skip - 1);
            if (at > last) at = last;
            step = 0xFFFF;  // left of 0 wraps above last
        }
        for (; at <= last; at = (u16)(at + step)) {
            if (FarEqual(OwnSegment(), (u16)(line.quotedPos + at), PREFIX + line.secondPos, wanted)) {
                found = (u16)(at + 1);
                break;
            }
        }
    }
    if (found == 0 || !line.eModifier) return SetResultNumber(found);
    if (Given(fromTheRight)) CopyToResult(found, (u8)(line.quotedLen - found));
    else CopyToResult(line.sw.wait, (u8)(found - 1 - line.sw.wait));
    return TrimResult();
}
