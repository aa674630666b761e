# Entry of RUK.COM.  DOS starts a .COM program at offset 100h with CS, DS,
# ES and SS all naming its program prefix.  Nothing here may use a 386
# instruction before the processor has been found to be one.

	.code16
	.section .startup, "ax", @progbits
	.globl	_start
_start:
	cld
	pushw	%sp
	popw	%ax
	cmpw	%sp, %ax
	jne	old_processor		# an 8086 or 80186 pushes SP as the push left it
	pushf				# the flags as DOS left them
	pushw	$0x7000			# try to set bits 12 to 14
	popf
	pushf
	popw	%ax
	popf
	testb	$0x70, %ah
	jz	old_processor		# an 80286 in real mode keeps them clear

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
