# NOOP: a program that only ends, with return code 0: what a call of the
# least program costs a batch file, for the benchmark to compare against.

	.code16
	.section .startup, "ax", @progbits
	.globl	_start
_start:
	movw	$0x4C00, %ax
	int	$0x21
