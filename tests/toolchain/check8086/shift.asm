; Plant: a shift by an immediate count other than 1, an 80186 instruction
; (C1h), which wasm encodes once told of the 80186.

        .8086

_TEXT   segment byte public 'CODE'
        public  Plant_
Plant_:
        push    ax
        .186
        shl     ax, 3
        .8086
        pop     ax
        ret
_TEXT   ends

        end
