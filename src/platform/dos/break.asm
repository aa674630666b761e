; The Ctrl-Break handler that /C installs on interrupt 1Bh while RUK waits
; for a key.  The BIOS calls it from its keyboard interrupt, in the middle
; of anything, after it has set bit 7 of its break flag at 0040:0071h.
; The handler notes the break in a byte reached through CS and clears
; that bit again: the FreeDOS kernel takes a break from the bit at its
; next call and would end RUK with this handler still installed.
;
; And the Ctrl-C exit that /C installs on interrupt 23h meanwhile, for a
; Ctrl-C that DOS finds itself: an IRET, after which DOS runs the call it
; was in once more.

        .8086

DGROUP  group _TEXT, _BSS

_TEXT   segment byte public 'CODE'
        assume cs:DGROUP
        public  break_handler_
break_handler_:
        mov     byte ptr cs:_break_seen, 1
        push    ds
        push    ax
        mov     ax, 40h
        mov     ds, ax
        and     byte ptr ds:[71h], 7Fh
        pop     ax
        pop     ds
        iret

        public  ctrl_c_handler_
ctrl_c_handler_:
        iret
_TEXT   ends

_BSS    segment word public 'BSS'
        public  _break_seen
_break_seen db  ?
_BSS    ends

        end
