@echo off
rem 7: DOSBox's equipment word reports a coprocessor; 7E: the processor
rem class, 3 on anything RUK runs on.  AE: the model byte FCh and the BIOS
rem date of DOSBox's ROM, or of QEMU's (SeaBIOS).  A: nothing answers the
rem position request (DOSBox's console takes it as an escape sequence but
rem sends no report; the QEMU DOSes load no ANSI driver), so the answer is 0
rem and the four blanks leave the cursor four places on, where the echo lands.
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
