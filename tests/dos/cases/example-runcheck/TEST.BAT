@echo off
rem RUNCHECK.BAT runs CHILD.COM, which ends with return code 3 and notes
rem its command tail in CHILD.TXT; programs that are not there are named
rem with the reason (DOSBox reports a missing folder as a missing file),
rem and ERRORLEVEL is the return code or DOS's error.
RUK Z " " /V&r$$>NUL
cls
call RUNCHECK.BAT CHILD.COM A:*.* C:\TEMP /S
call EL.BAT child
call RUNCHECK.BAT C:\CHILD.COM
call EL.BAT child-alone
call RUNCHECK.BAT NONE.COM x
call EL.BAT missing
call RUNCHECK.BAT NODIR\NONE.COM
call EL.BAT no-folder
call RUNCHECK.BAT
SCRDUMP OUT.TXT
echo [%CODE%][%ARGS%]>>OUT.TXT
type CHILD.TXT>>OUT.TXT
