@echo off
rem D: DOSBox and DOSBox-X report DOS 5.00, also through the true-version call, so the
rem major version is 5, the minor 0 and the exit code 50; MS-DOS 4.00 gives
rem 4, 0 and 40, the FreeDOS kernel 7.10: 7, 10 and 71.  DESQview does not
rem answer, and no Windows runs: 0 for DV and 4E.  4DOS 7.50 answers 4 with
rem 7 and exit code 75, and no other shell answers it.  VER SET changes the
rem version the two report, the true one with it; elsewhere the version
rem stays.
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
if "%2"=="dosbox" ver set 6 22
RUK D
call EL.BAT dos-6.22
echo [%RUK%]>>OUT.TXT
RUK DE /H
call EL.BAT dos-minor-hex
echo [%RUK%]>>OUT.TXT
