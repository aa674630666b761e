# The glove box: every DOS and BIOS interrupt goes through intcall, which
# loads the registers from one Regs record, raises the interrupt, and stores
# the registers and flags the handler left into another.  It keeps every
# register of the caller, whatever the handler destroys.
#
#   void intcall(u8 vector, const Regs* in, Regs* out)
#   regparm(3): vector in AL, in in DX, out in CX
#
# Regs: ax bx cx dx si di bp ds es flags, one word each.
#
# The INT instruction is not patched with the vector: code that writes into
# itself makes emulators such as DOSBox translate it again on every call.
# Each vector RUK raises has a stub of its own, INT n and RET, in a table.

	.code16
	.section .text.intcall, "ax", @progbits
	.globl	intcall
	.type	intcall, @function
intcall:
	pushal
	pushw	%ds
	pushw	%es
	pushw	%cx			# the out record
	movw	$stubs - 3, %bx
1:	addw	$4, %bx			# find the stub: vector, then INT n, RET
	cmpb	%al, -1(%bx)
	jne	1b
	pushw	%bx
	movw	%dx, %si
	movw	0(%si), %ax
	movw	2(%si), %bx
	movw	4(%si), %cx
	movw	6(%si), %dx
	movw	10(%si), %di
	movw	12(%si), %bp
	movw	16(%si), %es
	pushw	14(%si)
	movw	8(%si), %si
	popw	%ds
	call	*%ss:(%esp)
	pushf
	pushw	%ds
	pushw	%si
	pushw	%cs			# back to RUK's own segment
	popw	%ds
	cld
	movw	%sp, %si
	movw	8(%si), %si		# the out record, behind si, ds, flags, stub
	movw	%ax, 0(%si)
	movw	%bx, 2(%si)
	movw	%cx, 4(%si)
	movw	%dx, 6(%si)
	movw	%di, 10(%si)
	movw	%bp, 12(%si)
	movw	%es, 16(%si)
	popw	8(%si)			# si
	popw	14(%si)			# ds
	popw	18(%si)			# flags
	popw	%cx			# the stub
	popw	%cx
	popw	%es
	popw	%ds
	popal
	retl
	.size	intcall, . - intcall

stubs:
	.irp	n, 0x21, 0x10, 0x16, 0x2F, 0x13, 0x28, 0x11, 0x12, 0x17, 0x20
	.byte	\n, 0xCD, \n, 0xC3
	.endr
