# The reader of the packed help text (the format is tools/helppack's): a
# stream of bits from 16-bit words, each from its highest bit down; each
# piece a 0 bit and a 7-bit character, or a 1 bit and a copy of earlier
# text, its length less 1 as a gamma code, then its distance back less 1:
# the bits above the low 7 as a gamma code of their value plus 1, and the
# low 7 bits.
#
#   void unpack_text(const u8* packed, char* out, u16 length)
#                                              regparm(3): AX, DX, CX
# Keeps every register.  DS and ES name RUK's segment.

	.code16
	.section .text.unpack_text, "ax", @progbits
	.globl	unpack_text
	.type	unpack_text, @function
unpack_text:
	pushal
	xchgw	%ax, %si		# the packed bits
	movw	%dx, %di		# where the text goes
	addw	%cx, %dx		# and where it ends
	movw	$0x8000, %bx		# the bits in hand: none, only the marker
piece:
	cmpw	%dx, %di
	jae	done
	xorw	%bp, %bp
	call	bit
	jc	copy
	call	low7			# a character
	xchgw	%ax, %bp
	stosb
	jmp	piece
copy:
	call	gamma			# the length less 1
	pushw	%bp
	call	gamma			# the distance's high bits plus 1
	call	low7			# the distance less 1, plus 128
	popw	%cx
	incw	%cx
	pushw	%si
	leaw	127(%di), %si		# DI less the distance
	subw	%bp, %si
	rep	movsb			# forwards: a copy may overlap what it makes
	popw	%si
	jmp	piece
done:
	popal
	ret

# Seven more bits into BP, below those it holds.
low7:
	movw	$7, %cx
1:	call	bit
	rclw	%bp
	loop	1b
	ret

# A gamma code into BP: the bits after the leading 1, each behind a 0 bit,
# up to a 1 bit.
gamma:
	movw	$1, %bp
1:	call	bit
	jc	2f
	call	bit
	rclw	%bp
	jmp	1b
2:	ret

# The next bit into the carry flag.  BX holds the bits in hand, highest
# first, with a marker bit below them: when the marker is shifted out, BX
# is 0, the carry is 1, and the next word comes in with the carry as its
# new marker.  Changes AX when it reads a word.
bit:
	addw	%bx, %bx
	jnz	1f
	lodsw
	adcw	%ax, %ax
	xchgw	%ax, %bx
1:	ret
	.size	unpack_text, . - unpack_text
