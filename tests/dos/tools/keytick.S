# The resident part of KEYLATER: a handler for interrupt 1Ch, which the
# BIOS calls on every timer tick.  When the count of the next key runs
# out, the key goes into the BIOS keyboard buffer as the keyboard
# interrupt would put it there.  It touches nothing but its own data,
# through CS, and the buffer; then the previous handler runs.

	.code16
	.section .text.key_tick, "ax", @progbits
	.globl	key_tick
	.globl	key_table, key_count, key_next, key_wait, key_old
key_tick:
	pushw	%ax
	pushw	%bx
	pushw	%si
	pushw	%ds
	movw	%cs:key_next, %si	# byte offset of the next entry
	cmpw	%cs:key_count, %si
	jae	done
	decw	%cs:key_wait
	jnz	done
	movw	$0x40, %ax
	movw	%ax, %ds
	movw	0x1C, %bx		# the tail: where the key goes
	leaw	2(%bx), %ax
	cmpw	0x82, %ax		# past the buffer's end: back to its start
	jb	1f
	movw	0x80, %ax
1:	cmpw	0x1A, %ax		# full: try again at the next tick
	jne	2f
	incw	%cs:key_wait
	jmp	done
2:	pushw	%ax
	movw	%cs:key_table+2(%si), %ax
	movw	%ax, (%bx)
	popw	%ax
	movw	%ax, 0x1C
	addw	$4, %si
	movw	%si, %cs:key_next
	movw	%cs:key_table(%si), %ax	# the ticks until the key after it
	movw	%ax, %cs:key_wait
done:	popw	%ds
	popw	%si
	popw	%bx
	popw	%ax
	ljmp	*%cs:key_old

	.p2align 1
key_old:	.long	0
key_count:	.word	0		# bytes of the table in use
key_next:	.word	0
key_wait:	.word	0
key_table:	.fill	64, 1, 0	# up to 16 entries: ticks, key value
