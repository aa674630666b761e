# intcall: every DOS and BIOS interrupt goes through intcall, which
# loads the registers from the one record regs, raises the interrupt, and
# stores the registers and flags the handler left into the same record.  It
# keeps every register of the caller, whatever the handler destroys, and
# returns AX.
#
#   u16 intcall(u8 vector)    vector in AL
#
# Regs: ax bx cx dx si di bp ds es flags, one word each.
#
# The interrupt is raised as the INT instruction raises it, through the
# vector table: the flags pushed, interrupts off, a far call to the handler,
# which returns with IRET.  An INT patched with the vector would be code that
# writes into itself, which makes emulators such as DOSBox translate it
# again on every call.
#
# Compiled code calls these entries from inline assembly (intcall.h), with
# 16-bit near calls, so each returns with a 16-bit RET.

	.code16
	.section .text.intcall, "ax", @progbits

# The entries that fill regs first, as intcall.h calls them, with the
# registers their arguments come in:
#   regs_clear()                                             -
#   video_ax(ax)                                             AX
#   video_ax_bx_cx(ax, bx, cx)                               AX, DX, CX
#   raise_ax(vector, ax)                                     AL, DX
#   raise_ax_dx(vector, ax, dx)                              AL, DX, CX
#   raise_ax_bx_cx_dx(vector, ax, bx, cx, dx)                AL, DX, CX, SI, DI
#   dos_ax(ax)                                               AX
#   dos_ax_dx(ax, dx)                                        AX, DX
#   dos_ax_dx_bx(ax, dx, bx)                                 AX, DX, CX
#   dos_display_string(dx), function 09h                     DX
# and, for DOS with registers that these do not carry:
#   dos_si_di(ax, si, di)                                    AX, SI, DI
#   dos_regs()                        interrupt 21h with regs as they stand
# Registers not given are 0, but DS and ES, which name RUK's segment.  Each
# runs on into intcall, and changes no register but AX.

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

	.globl	regs_clear
	.type	regs_clear, @function
regs_clear:
	call	clear
	ret
	.size	regs_clear, . - regs_clear

	.globl	dos_si_di
	.type	dos_si_di, @function
dos_si_di:
	call	clear
	movw	%si, regs + 8		# SI
	movw	%di, regs + 10		# DI
	jmp	1f
	.size	dos_si_di, . - dos_si_di

	.globl	dos_ax_dx_bx
	.type	dos_ax_dx_bx, @function
dos_ax_dx_bx:
	call	clear
	movw	%cx, regs + 2		# BX
	jmp	2f
	.size	dos_ax_dx_bx, . - dos_ax_dx_bx

	.globl	dos_display_string
	.type	dos_display_string, @function
dos_display_string:
	movw	$0x0900, %ax
	.size	dos_display_string, . - dos_display_string
	.globl	dos_ax_dx
	.type	dos_ax_dx, @function
dos_ax_dx:
	call	clear
2:	movw	%dx, regs + 6		# DX
	jmp	1f
	.size	dos_ax_dx, . - dos_ax_dx

	.globl	dos_ax
	.type	dos_ax, @function
dos_ax:
	call	clear
1:	movw	%ax, regs		# AX
	.size	dos_ax, . - dos_ax
	.globl	dos_regs
	.type	dos_regs, @function
dos_regs:
	movb	$0x21, %al
	jmp	intcall
	.size	dos_regs, . - dos_regs

	.globl	video_ax_bx_cx
	.type	video_ax_bx_cx, @function
video_ax_bx_cx:
	call	clear
	movw	%dx, regs + 2		# BX
	movw	%cx, regs + 4		# CX
	jmp	3f
	.size	video_ax_bx_cx, . - video_ax_bx_cx

	.globl	video_ax
	.type	video_ax, @function
video_ax:
	call	clear
3:	movw	%ax, regs		# AX
	movb	$0x10, %al
	jmp	intcall
	.size	video_ax, . - video_ax

	.globl	raise_ax_bx_cx_dx
	.type	raise_ax_bx_cx_dx, @function
raise_ax_bx_cx_dx:
	call	clear
	movw	%cx, regs + 2		# BX
	movw	%si, regs + 4		# CX
	movw	%di, regs + 6		# DX
	jmp	4f
	.size	raise_ax_bx_cx_dx, . - raise_ax_bx_cx_dx

	.globl	raise_ax_dx
	.type	raise_ax_dx, @function
raise_ax_dx:
	call	clear
	movw	%cx, regs + 6		# DX
	jmp	4f
	.size	raise_ax_dx, . - raise_ax_dx

	.globl	raise_ax
	.type	raise_ax, @function
raise_ax:
	call	clear
4:	movw	%dx, regs		# AX
	.size	raise_ax, . - raise_ax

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
	ret
	.size	intcall, . - intcall

	.section .bss.intcall, "aw", @nobits
	.balign	2
handler:				# the vector's far address
	.skip	4
