# The two disk and program services that intcall cannot carry:
# interrupt 25h, which returns with the flags it was entered with still on
# the stack, and EXEC, after which DOS 2 and 3 come back with SS:SP lost.
# Both are entered by 16-bit near calls and return with a 16-bit RET.

	.code16

#   u32 disk_absolute_read(u8 drive, u16 segment)    regparm(3): AL, DX
# Reads logical sector 0 of the drive (0 = A) into segment:0.  Returns 0,
# or AX as the interrupt left it with bit 16 set when the carry flag was set.
	.section .text.abs_read, "ax", @progbits
	.globl	disk_absolute_read
	.type	disk_absolute_read, @function
disk_absolute_read:
	pushal
	pushw	%ds
	movw	%dx, %ds
	xorw	%bx, %bx
	movw	$1, %cx
	xorw	%dx, %dx
	int	$0x25			# every register but the segments may change
	popw	%bx			# the flags the interrupt leaves behind
	sbbw	%dx, %dx		# FFFFh after a failure, else 0
	andw	%dx, %ax		# the error word, or 0
	negw	%dx			# 1 after a failure
	popw	%ds
	movw	%sp, %bp		# popal restores BP
	movw	%ax, 28(%bp)		# EAX as popal restores it
	movw	%dx, 30(%bp)
	popal
	ret
	.size	disk_absolute_read, . - disk_absolute_read

#   u16 dos_exec(const char* path, const void* block)    regparm(3): AX, DX
# Runs the program (DOS function 4B00h) and returns 0 or the DOS error
# code.  A .COM program holds all free memory and has its stack at the top
# of its 64 KB segment, so first the stack moves down to the top of the
# image plus 2 KB, and the program's block shrinks to that (function 4Ah).
# What runs after the call, with the interrupts that come meanwhile, needs
# well under that.
# The stack stays there afterwards: pointers to the callers' locals that
# were taken before the call point at the old place.
	.section .text.dos_exec, "ax", @progbits
	.globl	dos_exec
	.type	dos_exec, @function
dos_exec:
	pushal
	movw	%ax, %bp		# the path
	movw	%dx, %bx		# the parameter block
	movw	$__exec_stack_top, %di	# the end of what is kept, the stack's new top
	movw	%di, %ax
	shrw	$4, %ax			# paragraphs kept: the image and 2 KB
	movw	%sp, %si
	cmpw	%di, %si
	jbe	1f			# the stack lies there already
	movw	%si, %cx
	negw	%cx			# the stack's bytes, up to the end of the segment
	subw	%cx, %di
	movw	%di, %dx
	rep	movsb			# SS = DS = ES: downwards, lowest byte first
	movw	%dx, %sp
1:	pushw	%bx
	movw	%ax, %bx
	movb	$0x4A, %ah		# resize the block at ES (RUK's segment)
	int	$0x21
	popw	%bx
	movw	%sp, %cs:saved_sp
	movw	%bp, %dx
	movw	$0x4B00, %ax
	int	$0x21
	movw	%cs, %bx		# SS names RUK's segment, as CS does
	cli
	movw	%bx, %ss
	movw	%cs:saved_sp, %sp
	sti
	pushw	%cs
	popw	%ds
	pushw	%cs
	popw	%es
	cld
	jc	2f
	xorw	%ax, %ax
2:	movzwl	%ax, %eax
	movl	%eax, 28(%esp)		# EAX as popal restores it
	popal
	ret
saved_sp:
	.word	0
	.size	dos_exec, . - dos_exec
