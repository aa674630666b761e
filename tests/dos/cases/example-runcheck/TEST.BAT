@echo off
rem RUNCHECK.BAT runs CHILD.COM, which ends with return code 3 and notes
rem its command tail in CHILD.TXT; programs that are not there are named
rem with the reason, and ERRORLEVEL is the return code or DOS's error.  A
rem batch file, named in any case, is not run: RUNCHECK says to CALL it,
rem ERRORLEVEL 11.  What DOSes answer differently: a missing folder is
rem error 3 under MS-DOS 4.00, a missing file (2) elsewhere; DOS puts drive
rem A: into the first file control block as 1, DOSBox as 0; MS-DOS 4.00's
rem parse of C:\TEMP stops at the backslash.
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
