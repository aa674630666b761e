@echo off
rem W with a second argument and no prompt restarts nothing: it tells
rem whether the BIOS reset flag asks for a warm restart.  DOSBox leaves
rem the flag 0.  (A W that restarts would end DOSBox.)
RUK Z "" /V->NUL
RUK W x
call EL.BAT flag
echo [%RUK%]>>OUT.TXT
RUK WE 'any text'
call EL.BAT flag-e
echo [%RUK%]>>OUT.TXT
echo still running>>OUT.TXT
