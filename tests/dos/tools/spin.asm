; SPIN: runs 16 times 65536 LOOP instructions and ends, for the benchmark:
; timed by the DOS clock, it tells how many instructions the emulated
; processor runs in a millisecond (DOSBox counts a cycle an instruction),
; which turns a call's time into instructions.

        .8086

DGROUP  group _TEXT

_TEXT   segment byte public 'CODE'
        assume cs:DGROUP
        org     100h
start:
        mov     dx, 16
outer:
        xor     cx, cx
inner:
        loop    inner
        dec     dx
        jnz     outer
        mov     ax, 4C00h
        int     21h
_TEXT   ends

        end     start
