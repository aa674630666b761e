# MARK: a program that only ends, but runs a few instructions with the
# alignment-check flag set (harmless in real mode), which QEMU's execution
# trace shows in the flags of each block: the benchmark's instruction
# count (tools/benchmark.sh) finds there where the program run between two
# marks begins and ends.

	.code16
	.section .startup, "ax", @progbits
	.globl	_start
_start:
	pushfl
	popl	%eax
	orl	$0x40000, %eax		# AC, bit 18
	pushl	%eax
	popfl
	nop
	andl	$~0x40000, %eax
	pushl	%eax
	popfl
	movw	$0x4C00, %ax
	int	$0x21
