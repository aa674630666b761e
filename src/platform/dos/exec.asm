; EXEC, DOS function 4B00h, after which DOS 2 and 3 come back with SS:SP
; lost: the stack pointer is kept in memory and put back afterwards.
;
;   u16 dos_exec(const char* path, const void* block)       DX, BX
;
; A .COM program holds all free memory, so RUK's block first shrinks to
; the end of its stack (function 4Ah); the child gets the rest.  Returns 0,
; or the DOS error code.  Keeps BP and the segments; the compiler keeps
; the rest itself (calls.h).

        .8086

DGROUP  group _TEXT, _BSS, _STACK

_TEXT   segment byte public 'CODE'
        assume cs:DGROUP, ds:DGROUP
        public  dos_exec_
dos_exec_:
        push    bp
        push    bx
        push    ds
        pop     es                      ; the block to resize: RUK's own
        mov     bx, offset DGROUP:_stack_top
        mov     cl, 4
        shr     bx, cl                  ; its paragraphs, up to the end of the stack
        mov     ah, 4Ah
        int     21h
        pop     bx                      ; ES:BX the parameter block, DS:DX the path
        mov     cs:saved_sp, sp
        mov     ax, 4B00h
        int     21h
        mov     bx, cs
        cli
        mov     ss, bx
        mov     sp, cs:saved_sp
        sti
        mov     ds, bx
        cld
        jc      failed
        xor     ax, ax
failed:
        pop     bp
        ret
_TEXT   ends

_BSS    segment word public 'BSS'
saved_sp dw     ?
_BSS    ends

_STACK  segment para public 'BSS'
        extrn   _stack_top: byte
_STACK  ends

        end
