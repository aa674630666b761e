@echo off
rem D: DOSBox reports DOS 5.00, also through the true-version call, so the
rem major version is 5, the minor 0 and the exit code 50.  Neither
rem DESQview nor 4DOS answers, and no Windows runs: 0 for DV, 4 and 4E.
rem VER SET changes the version DOSBox reports, the true one with it.
RUK Z "" /V->NUL
RUK D
call EL.BAT dos
echo [%RUK%]>>OUT.TXT
RUK DE
call EL.BAT dos-minor
echo [%RUK%]>>OUT.TXT
RUK DV
call EL.BAT desqview
echo [%RUK%]>>OUT.TXT
RUK 4
call EL.BAT 4dos
echo [%RUK%]>>OUT.TXT
RUK 4E
call EL.BAT windows
echo [%RUK%]>>OUT.TXT
ver set 6 22
RUK D
call EL.BAT dos-6.22
echo [%RUK%]>>OUT.TXT
RUK DE /H
call EL.BAT dos-minor-hex
echo [%RUK%]>>OUT.TXT
