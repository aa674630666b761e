// R: one step of unsigned 16-bit arithmetic, the second argument with the
// /W value, the operator being the first character of the quoted argument.
#include "core/command_line.h"
#include "core/commands.h"
#include "core/result.h"

u16 Arithmetic() {
    u16 a = SecondArgumentNumber();
    u16 b = line.sw.wait;
    u8 op = 0;
    if (line.quotedLen != 0) op = PREFIX[line.quotedPos];
    u32 value;
    switch (op) {
    case '-': value = (u16)(a - b); break;
    case '*': value = (u32)a * b; break;  // the one result wider than 16 bits
    case '/': value = b != 0 ? a / b : a; break;
    case '!': value = b != 0 ? a % b : a; break;
    case '&': value = a & b; break;
    case '#': value = a | b; break;
    case '^': value = a ^ b; break;
    case '~': value = (u16)~a; break;
    case '=': value = a < b ? 0 : a == b ? 1 : 2; break;
    default: value = (u16)(line.eModifier ? a - b : a + b); break;  // RE subtracts
    }
    if (line.sw.attribute != 0) {  // /A: the value as one character
        result.text[0] = (u8)value;
        result.length = 1;
    } else {
        SetResultNumber(value);
    }
    return (u16)value;
}
