// Plant: PUSH immediate written as an instruction, which the compiler must
// refuse under -0.
static void PushOne();
#pragma aux PushOne = "push 1" "pop ax" __modify [__ax]

extern "C" void Plant() { PushOne(); }
