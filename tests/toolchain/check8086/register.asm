; Plant: a 32-bit register, which wasm encodes with the 80386's
; operand-size prefix once told of the 80386 (the segment stays 16-bit).

        .8086

_TEXT   segment byte public 'CODE'
        public  Plant_
Plant_:
        .386
        mov     eax, ebx
        .8086
        ret
_TEXT   ends

        end
