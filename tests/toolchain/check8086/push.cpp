// Plant: PUSH immediate (6Ah), an 80186 instruction, written as bytes,
// which the compiler takes from a routine whatever its processor setting.
static void PushOne();
#pragma aux PushOne = 0x6A 0x01 "pop ax" __modify [__ax]

extern "C" void Plant() { PushOne(); }
