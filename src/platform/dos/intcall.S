# The glove box: every DOS and BIOS interrupt goes through intcall, which
# loads the registers from the one record regs, raises the interrupt, and
# stores the registers and flags the handler left into the same record.  It
# keeps every register of the caller, whatever the handler destroys, and
# returns AX.
#
#   u16 intcall(u8 vector)    regparm(3): vector in AL
#
# Regs: ax bx cx dx si di bp ds es flags, one word each.
#
# The interrupt is raised as the INT instruction raises it, through the
# vector table: the flags pushed, interrupts off, a far call to the handler,
# which returns with IRET.  An INT patched with the vector would be code that
# writes into itself, which makes emulators such as DOSBox translate it
# again on every call.

	.code16
	.section .text.intcall, "ax", @progbits

# The helpers of intcall.h that fill regs first (their C++ names below):
#   void InitRegs()
#   u16 Video(u16 ax)                                        AX
#   u16 Video(u16 ax, u16 bx, u16 cx)                        AX, DX, CX
#   u16 Raise(u8 vector, u16 ax, u16 bx, u16 cx, u16 dx)     AL, DX, CX, stack
#   u16 Dos(u16 ax)                                          AX
#   u16 Dos(u16 ax, u16 dx)                                  AX, DX
#   u16 Dos(u16 ax, u16 dx, u16 bx)                          AX, DX, CX
#   u16 Raise(u8 vector, u16 ax)                             AL, DX
#   u16 Raise(u8 vector, u16 ax, u16 dx)                     AL, DX, CX
# and, for DOS with registers that these do not carry:
#   u16 DosSiDi(u16 ax, u16 si, u16 di)                      AX, DX, CX
#   u16 Dos21()                       interrupt 21h with regs as they stand
# Registers not given are 0, but DS and ES, which name RUK's segment.  The
# last of them runs on into intcall.

# regs zeroed, but for DS and ES, which name RUK's segment (the flags are
# no input).  Keeps every register.
clear:
	pushw	%ax
	pushw	%cx
	pushw	%di
	movw	$regs, %di
	xorw	%ax, %ax
	movw	$7, %cx
	rep	stosw
	movw	%ds, %ax
	stosw
	stosw
	popw	%di
	popw	%cx
	popw	%ax
	ret

	.globl	_Z8InitRegsv
	.type	_Z8InitRegsv, @function
_Z8InitRegsv:
	call	clear
	retl
	.size	_Z8InitRegsv, . - _Z8InitRegsv

	.globl	_Z7DosSiDittt
	.type	_Z7DosSiDittt, @function
_Z7DosSiDittt:
	call	clear
	movw	%ax, regs		# AX
	movw	%dx, regs + 8		# SI
	movw	%cx, regs + 10		# DI
	.size	_Z7DosSiDittt, . - _Z7DosSiDittt
	.globl	_Z5Dos21v
	.type	_Z5Dos21v, @function
_Z5Dos21v:
	movb	$0x21, %al
	jmp	intcall
	.size	_Z5Dos21v, . - _Z5Dos21v

	.globl	_Z5Videot
	.type	_Z5Videot, @function
_Z5Videot:
	xorw	%dx, %dx
	xorw	%cx, %cx
	.size	_Z5Videot, . - _Z5Videot
	.globl	_Z5Videottt
	.type	_Z5Videottt, @function
_Z5Videottt:
	call	clear
	movw	%ax, regs		# AX
	movw	%dx, regs + 2		# BX
	movw	%cx, regs + 4		# CX
	movb	$0x10, %al
	jmp	intcall
	.size	_Z5Videottt, . - _Z5Videottt

	.globl	_Z3Dosttt
	.type	_Z3Dosttt, @function
_Z3Dosttt:
	call	clear
	movw	%cx, regs + 2		# BX
	movw	%dx, %cx
	movw	%ax, %dx
	movb	$0x21, %al
	jmp	1f
	.size	_Z3Dosttt, . - _Z3Dosttt

	.globl	_Z5Raisehtttt
	.type	_Z5Raisehtttt, @function
_Z5Raisehtttt:
	call	clear
	movw	%cx, regs + 2		# BX
	movw	4(%esp), %cx		# behind the return address
	movw	%cx, regs + 4		# CX
	movw	8(%esp), %cx
	jmp	1f
	.size	_Z5Raisehtttt, . - _Z5Raisehtttt

	.globl	_Z3Dost
	.type	_Z3Dost, @function
_Z3Dost:
	xorw	%dx, %dx
	.size	_Z3Dost, . - _Z3Dost
	.globl	_Z3Dostt
	.type	_Z3Dostt, @function
_Z3Dostt:
	movw	%dx, %cx
	movw	%ax, %dx
	movb	$0x21, %al
	jmp	_Z5Raisehtt
	.size	_Z3Dostt, . - _Z3Dostt

	.globl	_Z5Raiseht
	.type	_Z5Raiseht, @function
_Z5Raiseht:
	xorw	%cx, %cx
	.size	_Z5Raiseht, . - _Z5Raiseht
	.globl	_Z5Raisehtt
	.type	_Z5Raisehtt, @function
_Z5Raisehtt:
	call	clear
1:	movw	%dx, regs		# AX
	movw	%cx, regs + 6		# DX
	.size	_Z5Raisehtt, . - _Z5Raisehtt

	.globl	intcall
	.type	intcall, @function
intcall:
	pushal
	pushw	%ds
	pushw	%es
	pushw	$0			# the vector table
	popw	%es
	movzbw	%al, %bx
	shlw	$2, %bx
	movl	%es:(%bx), %eax
	movl	%eax, handler
	movw	$regs, %si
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
	pushf
	cli
	lcallw	*%cs:handler
	pushf
	pushw	%ds
	pushw	%si
	pushw	%cs			# back to RUK's own segment
	popw	%ds
	cld
	movw	$regs, %si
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
	popw	%es
	popw	%ds
	popal
	movzwl	regs, %eax
	retl
	.size	intcall, . - intcall

	.section .bss.intcall, "aw", @nobits
	.balign	2
handler:				# the vector's far address
	.skip	4
