@echo off
rem R: one step of 16-bit arithmetic on the second argument and the /W
rem value.  Each check appends label=ERRORLEVEL, then the value of RUK in
rem brackets.  The first run shows the banner, so it goes to NUL.
RUK Z "" /V->NUL

RUK R "*" 300 /W300
call EL.BAT product
echo [%RUK%]>>OUT.TXT
RUK R "*" 1000 /W1000
call EL.BAT product-big
echo [%RUK%]>>OUT.TXT
RUK R "*" 1000 /W1000 /H
call EL.BAT product-hex
echo [%RUK%]>>OUT.TXT
RUK R 5 /W3
call EL.BAT sum
echo [%RUK%]>>OUT.TXT
RUK RE 5 /W3
call EL.BAT re
echo [%RUK%]>>OUT.TXT
RUK R "-" 3 /W5
call EL.BAT minus
echo [%RUK%]>>OUT.TXT
RUK R "/" 17 /W5
call EL.BAT divide
echo [%RUK%]>>OUT.TXT
RUK R "/" 7 /W0
call EL.BAT divide-0
echo [%RUK%]>>OUT.TXT
RUK R "!" 17 /W5
call EL.BAT rest
echo [%RUK%]>>OUT.TXT
RUK R "&" 12 /W10
call EL.BAT and
echo [%RUK%]>>OUT.TXT
RUK R "#" 12 /W10
call EL.BAT or
echo [%RUK%]>>OUT.TXT
RUK R "^" 12 /W10
call EL.BAT xor
echo [%RUK%]>>OUT.TXT
RUK R "~" 0
call EL.BAT not
echo [%RUK%]>>OUT.TXT
RUK R "=" 3 /W5
call EL.BAT below
echo [%RUK%]>>OUT.TXT
RUK R "=" 5 /W5
call EL.BAT equal
echo [%RUK%]>>OUT.TXT
RUK R "=" 7 /W5
call EL.BAT above
echo [%RUK%]>>OUT.TXT
RUK R "+" $FF /W1 /H
call EL.BAT hex
echo [%RUK%]>>OUT.TXT
RUK R "+" #A /W1 /A
call EL.BAT char
echo [%RUK%]>>OUT.TXT
rem the next drive letter, as a batch file would step it
RUK R "+" #C /W1 /A /VDRIVE
call EL.BAT drive
echo [%DRIVE%]>>OUT.TXT
