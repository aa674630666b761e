# The glove box: every DOS and BIOS interrupt goes through intcall, which
# loads the registers from one Regs record, raises the interrupt, and stores
# the registers and flags the handler left into another.  It keeps every
# register of the caller, whatever the handler destroys.
#
#   void intcall(u8 vector, const Regs* in, Regs* out)
#   regparm(3): vector in AL, in in DX, out in CX
#
# Regs: ax bx cx dx si di bp ds es flags, one word each.

	.code16
	.section .text.intcall, "ax", @progbits
	.globl	intcall
	.type	intcall, @function
intcall:
	movb	%al, vector		# the operand of the INT below
	jmp	1f			# flush the prefetch queue
1:	pushal
	pushw	%ds
	pushw	%es
	pushw	%cx			# the out record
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
	.byte	0xCD			# INT n
vector:	.byte	0
	pushf
	pushw	%ds
	pushw	%si
	pushw	%cs			# back to RUK's own segment
	popw	%ds
	cld
	movw	%sp, %si
	movw	6(%si), %si		# the out record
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
	popw	%cx
	popw	%es
	popw	%ds
	popal
	retl
	.size	intcall, . - intcall
