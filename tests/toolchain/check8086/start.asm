; The entry: ToolMain returns the exit code in AL.

        .8086

DGROUP  group _TEXT, CONST, CONST2, _DATA, _BSS

_TEXT   segment byte public 'CODE'
        assume cs:DGROUP, ds:DGROUP
        extrn   ToolMain_: near
        org     100h
start:
        call    ToolMain_
        mov     ah, 4Ch
        int     21h
_TEXT   ends

CONST   segment word public 'DATA'
CONST   ends
CONST2  segment word public 'DATA'
CONST2  ends
_DATA   segment word public 'DATA'
_DATA   ends
_BSS    segment word public 'BSS'
_BSS    ends

        end     start
