; Plant: 8086 code, with data that wasm marks as data in the code segment.

        .8086

DGROUP  group _TEXT

_TEXT   segment byte public 'CODE'
        assume cs:DGROUP
        public  Plant_
Plant_:
        push    ax
        mov     al, byte ptr cs:table
        shl     ax, 1
        pop     ax
        ret
table   db      0Fh, 0A0h, 66h, 60h     ; bytes that would be refused as code
_TEXT   ends

        end
