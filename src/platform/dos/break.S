# The Ctrl-Break handler that /C installs on interrupt 1Bh while RUK waits
# for a key.  The BIOS calls it from its keyboard interrupt, in the middle
# of anything, so it touches nothing but one byte of its own, through CS.

	.code16
	.section .text.break_handler, "ax", @progbits
	.globl	break_handler
	.globl	break_seen
break_handler:
	movb	$1, %cs:break_seen
	iret
break_seen:
	.byte	0
