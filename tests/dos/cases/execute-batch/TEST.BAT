@echo off
rem X refuses a batch file: DOS would load its text as a program image.
rem The exit code is 11 (DOS's "invalid format"), RUK goes, and the batch
rem file does not run: HELLO.BAT would write to OUT.TXT.  A program still
rem runs after it.
RUK Z " " /V&r$$>NUL
set RUK=keep
RUK X "C:\HELLO.BAT"
call EL.BAT x-bat
echo [%RUK%]>>OUT.TXT
set RUK=keep
RUK X "hello.bat" 'arg'
call EL.BAT x-bat-lower
echo [%RUK%]>>OUT.TXT
RUK X "CHILD.COM"
call EL.BAT x-com
echo [%RUK%]>>OUT.TXT
