@echo off
rem TYPEAHED.BAT types Joe and Enter for a program that reads a line, here
rem RUK S; the x typed before is thrown away, and nothing is left over.
rem The program's exit code (the length) stays the ERRORLEVEL.
RUK Z " " /V&r$$>NUL
cls
RUK U "x"
call TYPEAHED.BAT Joe RUK S /VNAME
call EL.BAT length
echo [%NAME%]>>OUT.TXT
RUK I
call EL.BAT keys-left
call TYPEAHED.BAT Joe
SCRDUMP OUT.TXT
