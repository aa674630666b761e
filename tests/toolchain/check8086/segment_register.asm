; Plant: FS, a segment register of the 80386.

        .8086

_TEXT   segment byte public 'CODE'
        public  Plant_
Plant_:
        .386
        mov     fs, ax
        .8086
        ret
_TEXT   ends

        end
