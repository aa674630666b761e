// Plant: D6h, which the 8086 runs as SALC without Intel documenting it.
static void Salc();
#pragma aux Salc = 0xD6 __modify [__ax]

extern "C" void Plant() { Salc(); }
