# Entry of RUK.COM.  DOS starts a .COM program at offset 100h with CS, DS,
# ES and SS all naming its program prefix.  Nothing here may use a 386
# instruction before the processor has been found to be one.

	.code16
	.section .startup, "ax", @progbits
	.globl	_start
_start:
	cld
	pushf
	popw	%bx			# the flags as DOS left them
	movw	%bx, %ax
	andw	$0x0FFF, %ax		# try to clear bits 12 to 15
	pushw	%ax
	popf
	pushf
	popw	%ax
	andw	$0xF000, %ax
	cmpw	$0xF000, %ax		# an 8086 or 80186 keeps them set
	je	old_processor
	movw	%bx, %ax
	orw	$0x7000, %ax		# try to set bits 12 to 14
	pushw	%ax
	popf
	pushf
	popw	%ax
	testw	$0x7000, %ax		# an 80286 in real mode keeps them clear
	jz	old_processor
	pushw	%bx
	popf

	movzwl	%sp, %esp		# compiled code addresses the stack by ESP
	movw	$__bss_start, %di
	movw	$__bss_dwords, %cx
	xorl	%eax, %eax
	rep	stosl
	call	RukMain			# ends the process itself

old_processor:
	movw	$old_processor_text, %dx
	movb	$0x09, %ah
	int	$0x21
	int	$0x20

old_processor_text:
	.ascii	"RUK needs an 80386 or later processor.\r\n$"
