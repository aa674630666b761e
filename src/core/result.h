// The result string and the rules that turn values into exit codes.
#ifndef RUK_CORE_RESULT_H
#define RUK_CORE_RESULT_H

#include "platform/types.h"

// Laid out as DOS buffered input (function 0Ah) expects its buffer.  The
// limit and the length are 0 as the program starts (zeroed data); the text
// is written before it is read.
struct ResultBuffer {
    u8 limit;
    u8 length;
    u8 text[255];
};

extern ResultBuffer result;
extern u8* resultStart;  // first byte of the result string

u8 FoldKey(u8 c);
u16 SetResultNumber(u32 value);
void AppendHex(u32 value);
u8 CopyToResult(u16 offset, u8 count);
u8 CopyFarToResult(u16 segment, u16 offset, u8 count);
u8 TrimResult();
void ApplyCase();
u8 ScaleExitCode(u32 value, u16 divisor);
u8 SaturateExitCode(u16 q);

inline void ResetResultStart() { resultStart = result.text; }

#endif
