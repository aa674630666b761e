@echo off
rem NOTICE.BAT: the notice moves along the bottom row until KEYLATER types
rem x (which beeps and starts it again) and then Enter: ERRORLEVEL 125.
rem The marquee flushes keys typed ahead, so they come later.  A short
rem file is typed instead and the question answered with Esc (126).  A
rem missing file is named, with no question and ERRORLEVEL 0: the Enter
rem typed ahead stays in the buffer.
RUK Z " " /V&r$$>NUL
cls
KEYLATER 27 $2D78 18 $1C0D
call NOTICE.BAT NOTICE.TXT
call EL.BAT marquee
SCRDUMP /A 24 OUT.TXT
cls
RUK U 27
call NOTICE.BAT SHORT.TXT
call EL.BAT short
RUK U 13
call NOTICE.BAT NONE.TXT
call EL.BAT missing
SCRDUMP OUT.TXT
RUK IE
call EL.BAT key-left
echo [%NOTESIZE%]>>OUT.TXT
