; Plant: a shift by 3 under .8086, which wasm must refuse.

        .8086

_TEXT   segment byte public 'CODE'
        public  Plant_
Plant_:
        shl     ax, 3
        ret
_TEXT   ends

        end
