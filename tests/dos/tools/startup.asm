; Entry of the test tools: a .COM starts at 100h with CS = DS = ES = SS
; on its program prefix, the stack at the top of the segment.  The zeroed
; data (_BSS) are cleared, then ToolMain runs and its exit code (AL) ends
; the program.  end_of_image marks the end of everything the tool keeps,
; for one that stays resident (KEYLATER).  8086 instructions only: the
; tools run on every processor the tests emulate.

        .8086

DGROUP  group _TEXT, CONST, CONST2, _DATA, _BSS, _END

_TEXT   segment byte public 'CODE'
        assume cs:DGROUP, ds:DGROUP, es:DGROUP, ss:DGROUP
        extrn   ToolMain_: near
        org     100h
start:
        cld
        mov     di, offset DGROUP:bss_start
        mov     cx, offset DGROUP:_end_of_image
        sub     cx, di
        xor     al, al
        rep     stosb
        call    ToolMain_               ; returns the exit code in AL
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
bss_start label byte
_BSS    ends

_END    segment para public 'BSS'
        public  _end_of_image
_end_of_image label byte
_END    ends

        end     start
