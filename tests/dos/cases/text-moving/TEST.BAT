@echo off
rem T refuses what it cannot show: no name, a missing file, a file under
rem 80 bytes, an empty file and a directory all end with "Invalid command",
rem exit code 0 and RUK untouched.
RUK Z "" /V->NUL
set RUK=keep
cls
RUK T
call EL.BAT no-name
RUK T "NONE.TXT"
call EL.BAT missing
RUK T "SHORT.TXT"
call EL.BAT short
RUK T "EMPTY.TXT"
call EL.BAT empty
RUK T "SUB"
call EL.BAT directory
SCRDUMP OUT.TXT
echo [%RUK%]>>OUT.TXT
