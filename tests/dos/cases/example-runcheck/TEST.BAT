@echo off
rem RUNCHECK.BAT runs CHILD.COM, which ends with return code 3 and notes
rem its command tail in CHILD.TXT; programs that are not there are named
rem with the reason (DOSBox reports a missing folder as a missing file),
rem and ERRORLEVEL is the return code or DOS's error.  A batch file, named
rem in any case, is not run: RUNCHECK says to CALL it, ERRORLEVEL 11.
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
call RUNCHECK.BAT HELLO.BAT
call EL.BAT batch
call RUNCHECK.BAT C:\hello.bat x
call EL.BAT batch-lower-case
call RUNCHECK.BAT
SCRDUMP OUT.TXT
echo [%CODE%][%ARGS%][%EXT%]>>OUT.TXT
type CHILD.TXT>>OUT.TXT
