# Entry of the test tools: a .COM starts at 100h with CS = DS = ES = SS
# on its program prefix.  The tools run only in DOSBox, which emulates a
# 386 or later, so there is no processor check.

	.code16
	.section .startup, "ax", @progbits
	.globl	_start
_start:
	cld
	movzwl	%sp, %esp		# compiled code addresses the stack by ESP
	movw	$__bss_start, %di
	movw	$__bss_end, %cx
	subw	%di, %cx
	xorb	%al, %al
	rep	stosb
	call	ToolMain		# returns the exit code in AL
	movb	$0x4C, %ah
	int	$0x21
