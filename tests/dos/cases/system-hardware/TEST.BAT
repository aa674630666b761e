@echo off
rem 7: DOSBox's equipment word reports a coprocessor (DOSBox-X's too); 7E:
rem the processor class, 0 on DOSBox-X's 8086, 1 on its 80186, 2 on its
rem 80286, 3 on the later processors of DOSBox and QEMU.  AE: the model byte FCh and the BIOS
rem date of DOSBox's ROM (DOSBox-X's has the same), or of QEMU's (SeaBIOS).
rem A: DOSBox-X's own DOS has ANSI.SYS built in, which answers the position
rem request: the answer is 1, and the echo lands at the start of the row.
rem Elsewhere nothing answers it (DOSBox's console takes it as an escape
rem sequence but sends no report; the DOSes that boot load no ANSI driver),
rem so the answer is 0 and the four blanks leave the cursor four places on,
rem where the echo lands.
RUK Z "" /V->NUL
RUK 7
call EL.BAT coprocessor
echo [%RUK%]>>OUT.TXT
RUK 7E
call EL.BAT processor
echo [%RUK%]>>OUT.TXT
RUK AE
call EL.BAT model
echo [%RUK%]>>OUT.TXT
cls
RUK A
echo x
call EL.BAT ansi
echo [%RUK%]>>OUT.TXT
SCRDUMP OUT.TXT
