/* A test tool .COM: one segment, loaded at offset 100h behind the prefix. */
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
	/DISCARD/ : { *(.comment) *(.note*) *(.eh_frame*) }
}

ASSERT(__init_array_end == __init_array_start, "no static constructors: nothing runs them")
ASSERT(__bss_end <= 0xE000, "the tool must leave room for its stack in its segment")
