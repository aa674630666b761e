@echo off
rem TYPEAHED.BAT types Joe and Enter for a program that reads a line, here
rem RUK S, and Y and Enter for one that reads a single key, RUK C: the
rem Enter that C leaves is thrown away after it.  The x typed before is
rem thrown away first.  TYPEAHED ends with ERRORLEVEL 0 and no key left.
RUK Z " " /V&r$$>NUL
cls
RUK U "x"
call TYPEAHED.BAT Joe RUK S /VNAME
call EL.BAT line
echo [%NAME%]>>OUT.TXT
RUK I
call EL.BAT keys-left
call TYPEAHED.BAT Y RUK C /VKEY
call EL.BAT key
echo [%KEY%]>>OUT.TXT
RUK I
call EL.BAT keys-left
call TYPEAHED.BAT Joe
SCRDUMP OUT.TXT
