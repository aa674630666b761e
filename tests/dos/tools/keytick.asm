; The resident part of KEYLATER: a handler for interrupt 1Ch, which the
; BIOS calls on every timer tick.  When the count of the next key runs
; out, the key goes into the BIOS keyboard buffer as the keyboard
; interrupt would put it there.  It touches nothing but its own data,
; through CS, and the buffer; then the previous handler runs.

        .8086

DGROUP  group _TEXT, _BSS

_TEXT   segment byte public 'CODE'
        assume cs:DGROUP
        public  key_tick_
key_tick_:
        push    ax
        push    bx
        push    si
        push    ds
        mov     si, cs:_key_next        ; byte offset of the next entry
        cmp     si, cs:_key_count
        jae     done
        dec     word ptr cs:_key_wait
        jnz     done
        mov     ax, 40h
        mov     ds, ax
        assume  ds:nothing
        mov     bx, ds:[1Ch]            ; the tail: where the key goes
        lea     ax, [bx+2]
        cmp     ax, ds:[82h]            ; past the buffer's end: back to its start
        jb      wrapped
        mov     ax, ds:[80h]
wrapped:
        cmp     ax, ds:[1Ah]            ; full: try again at the next tick
        jne     room
        inc     word ptr cs:_key_wait
        jmp     done
room:
        push    ax
        mov     ax, cs:_key_table[si+2]
        mov     [bx], ax
        pop     ax
        mov     ds:[1Ch], ax
        add     si, 4
        mov     cs:_key_next, si
        mov     ax, cs:_key_table[si]   ; the ticks until the key after it
        mov     cs:_key_wait, ax
done:
        pop     ds
        pop     si
        pop     bx
        pop     ax
        jmp     dword ptr cs:_key_old
_TEXT   ends

; Zeroed by start-up, and kept resident with the rest of the tool.
_BSS    segment word public 'BSS'
        public  _key_old, _key_count, _key_next, _key_wait, _key_table
_key_old        dd      ?
_key_count      dw      ?               ; bytes of the table in use
_key_next       dw      ?
_key_wait       dw      ?
_key_table      dw      32 dup (?)      ; up to 16 entries: ticks, key value
_BSS    ends

        end
