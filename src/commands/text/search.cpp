// #: where the second argument stands in the quoted argument, counted from
// 1 at the left; /W passes characters over, /X searches from the right.
// #E gives the text before the match instead (after it, under /X).  With
// no second argument, the length of the quoted argument.
#include "core/command_line.h"
#include "core/commands.h"
#include "core/environment.h"
#include "core/result.h"
#include "platform/platform.h"

u16 SearchString() {
    u16 length = line.quotedLen;
    u16 wanted = line.secondLen;
    if (wanted == 0) return SetResultNumber(length);
    u16 skip = line.sw.wait;
    u16 left = (u16)(length - skip);  // the characters searched
    bool backward = Local(ExtendedKeys);
    u16 found = 0;  // the position of the match, from 1
    if (skip < length && wanted <= left) {
        // The whole match lies in the quoted argument; under /X the search
        // starts skip characters before its end and goes left.
        u16 text = line.quotedPos;
        const u8* tail = prefix + line.secondPos;
        u16 after;
        if (FindInBlock(OwnSegment(), (u16)(text + (backward ? left - 1 : skip)), left, tail[0], tail + 1,
                        (u16)(wanted - 1), backward, (u16)(text + length), &after))
            found = (u16)(after - text);
    }
    if (found == 0 || !line.eModifier) return SetResultNumber(found);
    if (backward) CopyToResult(found, (u8)(length - found));
    else CopyToResult(skip, (u8)(found - 1 - skip));
    return TrimResult();
}
