; The entry of the test tools, and the layout of their one segment.  DOS
; starts a .COM program at offset 100h of its program prefix's segment,
; with CS, DS, ES and SS all naming it and the stack at the top of the
; segment.  In this order:
;
;   100h    the code (_TEXT), the constants and the initialised data
;           (CONST, CONST2, _DATA): what the file holds
;           the zeroed data (_BSS), which start-up clears
;           _bss_end, where a resident tool's memory ends
;
; ToolMain returns the exit code in AL.

        .8086

DGROUP  group _TEXT, CONST, CONST2, _DATA, _BSS, _BSSEND

_TEXT   segment byte public 'CODE'
        assume cs:DGROUP, ds:DGROUP, es:DGROUP, ss:DGROUP
        public  _program_prefix
_program_prefix label byte              ; offset 0: the prefix that DOS builds
        extrn   ToolMain_: near
        org     100h
start:
        cld
        mov     di, offset DGROUP:bss_start
        mov     cx, offset DGROUP:_bss_end
        sub     cx, di
        xor     al, al
        rep     stosb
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
bss_start label byte
_BSS    ends

_BSSEND segment word public 'BSS'
        public  _bss_end
_bss_end label byte
_BSSEND ends

        end     start
