@echo off
rem X runs CHILD.COM, which writes what it received to CHILD.TXT and ends
rem with return code 3; XE names RUK's own path.
RUK Z " " /V&r$$>NUL
RUK X "CHILD.COM" 'C:*.BAT  OUT.TXT '
call EL.BAT x-two
echo [%RUK%]>>OUT.TXT
RUK X "child.com" FILE.TXT /H
call EL.BAT x-bare
echo [%RUK%]>>OUT.TXT
RUK X "CHILD.COM"
call EL.BAT x-none
echo [%RUK%]>>OUT.TXT
RUK X "C:\CHILD.COM"'it''s'
call EL.BAT x-quotes
rem A bare word right behind the program's name.
RUK X "CHILD.COM"ARG
call EL.BAT x-close
RUK X "NONE.COM" 'x'
call EL.BAT x-missing
echo [%RUK%]>>OUT.TXT
RUK X
call EL.BAT x-no-name
RUK XE
call EL.BAT xe
echo [%RUK%]>>OUT.TXT
rem RUK goes on normally after a child: the next run stores its result.
RUK Z "after"
echo [%RUK%]>>OUT.TXT
type CHILD.TXT>>OUT.TXT
