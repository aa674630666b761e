@echo off
rem E: the free bytes of the environment, or its capacity under /X.
rem The shell starts with PATH and COMSPEC only (DOSBox-X's with PROMPT as
rem well); the first run adds r$$.  The primary environment holds 1088
rem bytes in DOSBox, 720 in DOSBox-X and 512 on the DOSes that boot (their
rem CONFIG.SYS).  4DOS keeps the command line of the latest
rem external program or batch file in CMDLINE, so there the free space
rem depends on the run's own command line.

rem the old RUK is removed before counting, so a second run gives the same
RUK E
call EL.BAT free
echo [%RUK%]>>OUT.TXT
RUK E
call EL.BAT again
echo [%RUK%]>>OUT.TXT
rem PAD=123456789 and its zero take 14 bytes
set PAD=123456789
RUK E
call EL.BAT padded
echo [%RUK%]>>OUT.TXT
set PAD=
RUK E /X
call EL.BAT capacity
echo [%RUK%]>>OUT.TXT
RUK EE
call EL.BAT tenth
echo [%RUK%]>>OUT.TXT
RUK EE /X
call EL.BAT tenth-capacity
echo [%RUK%]>>OUT.TXT
RUK E /H
call EL.BAT hex
echo [%RUK%]>>OUT.TXT

rem /V names the variable (upper-cased; RUK=419 stays and is counted),
rem /V& keeps the case, /V- stores nothing at all
RUK E /Vfree
call EL.BAT named
RUK Z "kept" /V&low
call EL.BAT keep-case
RUK Z "gone" /V-
call EL.BAT none
echo [%RUK%]>>OUT.TXT

rem /R stores the exit code instead of the result
RUK Z "hello" /R
call EL.BAT exit-code
echo [%RUK%]>>OUT.TXT
RUK E /R /H
call EL.BAT exit-hex
echo [%RUK%]>>OUT.TXT
RUK E /R /H /L
call EL.BAT exit-hex-lower
echo [%RUK%]>>OUT.TXT
set>>OUT.TXT
