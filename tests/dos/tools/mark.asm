; MARK: a program that only ends, but first writes 4Dh ("M") to port 80h,
; the port of the power-on self-test codes, which every PC ignores or
; shows on a diagnostic card.  QEMU's trace of device writes (trace
; event memory_region_ops_write) shows the write among the executed
; blocks: the benchmark's instruction count (tools/benchmark.sh) finds
; there where the program run between two marks begins and ends, and
; takes MARK's code segment from the block of the OUT instruction.

        .8086

DGROUP  group _TEXT

_TEXT   segment byte public 'CODE'
        assume cs:DGROUP
        org     100h
start:
        mov     al, 4Dh
        out     80h, al
        mov     ax, 4C00h
        int     21h
_TEXT   ends

        end     start
