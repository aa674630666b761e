; The resident part of KEYLATER: a handler for interrupt 1Ch, which the
; BIOS calls on every timer tick.  When the count of the next key runs
; out, the key goes into the BIOS keyboard buffer as the keyboard
; interrupt would put it there.  It touches nothing but its own data,
; through CS, and the buffer; then the previous handler runs.

        .8086

DGROUP  group _TEXT

_TEXT   segment word public 'CODE'
        assume cs:DGROUP
        public  key_tick_, _key_table, _key_count, _key_next, _key_wait, _key_old
key_tick_:
        push    ax
        push    bx
        push    si
        push    ds
        mov     si, word ptr cs:_key_next        ; byte offset of the next entry
        cmp     si, word ptr cs:_key_count
        jae     done
        dec     word ptr cs:_key_wait
        jnz     done
        mov     ax, 40h
        mov     ds, ax
        mov     bx, ds:[1Ch]            ; the tail: where the key goes
        lea     ax, [bx+2]
        cmp     ax, ds:[82h]            ; past the buffer's end: back to its start
        jb      inside
        mov     ax, ds:[80h]
inside: cmp     ax, ds:[1Ah]            ; full: try again at the next tick
        jne     room
        inc     word ptr cs:_key_wait
        jmp     done
room:   push    ax
        mov     ax, word ptr cs:_key_table+2[si]
        mov     [bx], ax
        pop     ax
        mov     ds:[1Ch], ax
        add     si, 4
        mov     word ptr cs:_key_next, si
        mov     ax, word ptr cs:_key_table[si] ; the ticks until the key after it
        mov     word ptr cs:_key_wait, ax
done:   pop     ds
        pop     si
        pop     bx
        pop     ax
        jmp     dword ptr cs:_key_old

        even
_key_old        dd      0
_key_count      dw      0               ; bytes of the table in use
_key_next       dw      0
_key_wait       dw      0
_key_table      db      64 dup (0)      ; up to 16 entries: ticks, key value
_TEXT   ends

        end
