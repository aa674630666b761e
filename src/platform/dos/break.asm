; The Ctrl-Break handler that /C installs on interrupt 1Bh while RUK waits
; for a key.  The BIOS calls it from its keyboard interrupt, in the middle
; of anything, so it changes nothing but one byte, reached through CS.

        .8086

DGROUP  group _TEXT, _BSS

_TEXT   segment byte public 'CODE'
        assume cs:DGROUP
        public  break_handler_
break_handler_:
        mov     byte ptr cs:_break_seen, 1
        iret
_TEXT   ends

_BSS    segment word public 'BSS'
        public  _break_seen
_break_seen db  ?
_BSS    ends

        end
