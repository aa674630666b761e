@echo off
rem MENU.BAT with keys typed ahead: x beeps and 2 runs CHKDSK; Esc runs
rem nothing; with no key the default, EDIT, runs when the time is up.
rem EDIT.COM and CHKDSK.COM are CHILD.COM, which ends with return code 3.
RUK Z " " /V&r$$>NUL
RUK U "x2"
call MENU.BAT
call EL.BAT two
SCRDUMP OUT.TXT
RUK U 27
call MENU.BAT
call EL.BAT esc
call MENU.BAT 2
call EL.BAT default
SCRDUMP OUT.TXT
echo [%WAIT%]>>OUT.TXT
type CHILD.TXT>>OUT.TXT
