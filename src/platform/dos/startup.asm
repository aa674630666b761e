; The entry of RUK.COM, and the layout of its one segment.
;
; DOS starts a .COM program at offset 100h of its program prefix's
; segment, with CS, DS, ES and SS all naming it.  RUK keeps everything in
; that segment, in this order:
;
;   100h    the code (_TEXT), then the constants and the initialised data
;           (CONST, CONST2, _DATA): what the file holds
;           the zeroed data (_BSS), which start-up clears
;           the stack, 2 KB (_STACK)
;           scratch memory (_NOINIT), which the help text fills
;
; The stack lies behind the zeroed data from the start, so that X can give
; a child everything behind the stack while every frame stays where it is.

        .8086

DGROUP  group _TEXT, CONST, CONST2, _DATA, _BSS, _STACK, _NOINIT

_TEXT   segment byte public 'CODE'
        assume cs:DGROUP, ds:DGROUP, es:DGROUP, ss:DGROUP
        public  _program_prefix
_program_prefix label byte              ; offset 0: the prefix that DOS builds
        extrn   RukMain_: near
        org     100h
start:
        cld
        mov     sp, offset DGROUP:_stack_top
        mov     di, offset DGROUP:bss_start
        mov     cx, offset DGROUP:_stack_bottom
        sub     cx, di
        shr     cx, 1                   ; in words: both ends are a
        xor     ax, ax                  ; paragraph's, so the count is even
        rep     stosw
        call    RukMain_                ; ends the process itself
_TEXT   ends

CONST   segment word public 'DATA'
CONST   ends
CONST2  segment word public 'DATA'
CONST2  ends
_DATA   segment word public 'DATA'
_DATA   ends

_BSS    segment para public 'BSS'
bss_start label byte
_BSS    ends

; Paragraph-aligned, so that the end of the stack is the end of the memory
; that X keeps.
_STACK  segment para public 'BSS'
        public  _stack_bottom, _stack_top
_stack_bottom label byte
        db      2048 dup (?)
_stack_top label byte
_STACK  ends

_NOINIT segment para public 'BSS'
        public  _scratch_area
_scratch_area label byte
_NOINIT ends

        end     start
