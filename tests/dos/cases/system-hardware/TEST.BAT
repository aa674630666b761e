@echo off
rem 7: DOSBox's equipment word reports a coprocessor; 7E: the processor
rem class, 3 on anything RUK runs on.  AE: the model byte FCh and the BIOS
rem date of DOSBox's ROM.  A: DOSBox's console takes the position request
rem as an escape sequence but sends no report, so the answer is 0 and the
rem four blanks leave the cursor four places on, where the echo lands.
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
