; NOOP: a program that only ends, with return code 0: what a call of the
; least program costs a batch file, for the benchmark to compare against.

        .8086

DGROUP  group _TEXT

_TEXT   segment byte public 'CODE'
        assume cs:DGROUP
        org     100h
start:
        mov     ax, 4C00h
        int     21h
_TEXT   ends

        end     start
