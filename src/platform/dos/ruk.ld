/* RUK.COM: one segment, loaded at offset 100h behind the program prefix. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

SECTIONS
{
	. = 0x100;
	.text : { KEEP(*(.startup)) *(.text .text.*) }
	.rodata : { *(.rodata .rodata.*) }
	.init_array : { __init_array_start = .; KEEP(*(.init_array*)) __init_array_end = .; }
	.data : { *(.data .data.*) }
	.bss (NOLOAD) : { __bss_start = .; *(.bss .bss.*) *(COMMON) __bss_end = .; }
	.noinit (NOLOAD) : { *(.noinit .noinit.*) __image_end = .; }
	/DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) }
}

/* The zeroed data in double words, for start-up's REP STOSL: the last one
   may reach up to 3 bytes into the scratch behind, which nothing reads
   before it writes. */
__bss_dwords = (__bss_end - __bss_start + 3) / 4;

/* The end of what RUK keeps of its memory while X runs a child: the image
   up to its zeroed data (the scratch behind it, the help's, serves no run
   of X) in whole paragraphs, and 2 KB for the stack. */
__exec_stack_top = ((__bss_end + 15) & ~15) + 0x800;

ASSERT(__init_array_end == __init_array_start, "no static constructors: nothing runs them")
ASSERT(__image_end <= 0xC000, "RUK must leave room for its stack in its segment")
