; MARK: a program that only ends, but runs a few instructions with the
; alignment-check flag set (harmless in real mode), which QEMU's execution
; trace shows in the flags of each block: the benchmark's instruction
; count (tools/benchmark.sh) finds there where the program run between two
; marks begins and ends.  The flag and these instructions are the 80386's:
; MARK runs only in the benchmark's QEMU runs.

        .386

_TEXT   segment byte public use16 'CODE'
        assume cs:_TEXT
        org     100h
start:
        pushfd
        pop     eax
        or      eax, 40000h             ; AC, bit 18
        push    eax
        popfd
        nop
        and     eax, not 40000h
        push    eax
        popfd
        mov     ax, 4C00h
        int     21h
_TEXT   ends

        end     start
