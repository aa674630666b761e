# SPIN: runs 16 times 65536 LOOP instructions and ends, for the benchmark:
# timed by the DOS clock, it tells how many instructions the emulated
# processor runs in a millisecond (DOSBox counts a cycle an instruction),
# which turns a call's time into instructions.

	.code16
	.section .startup, "ax", @progbits
	.globl	_start
_start:
	movw	$16, %dx
1:	xorw	%cx, %cx
2:	loop	2b
	decw	%dx
	jnz	1b
	movw	$0x4C00, %ax
	int	$0x21
