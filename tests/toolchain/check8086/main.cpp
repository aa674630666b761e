// What the check must let through: a switch whose jump table the compiler
// puts into the code, and 32-bit arithmetic, which links the library's
// multiply and divide modules (clibs.lib(i4m), clibs.lib(i4d)).
extern "C" void Plant();

unsigned long total;

extern "C" int ToolMain(int x) {
    Plant();
    switch (x) {
    case 0: total += 3; break;
    case 1: total *= 7; break;
    case 2: total -= 11; break;
    case 3: total /= 13; break;
    case 4: total ^= 17; break;
    case 5: total |= 19; break;
    case 6: total &= 23; break;
    case 7: total = 29; break;
    }
    return (int)(total * (unsigned long)x / 1000UL);
}
