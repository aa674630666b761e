@echo off
rem NOTICE.BAT - shows a notice as a line of text moving along the bottom
rem row of the screen, until Enter or Esc is pressed.
rem RUK.COM must be in a folder that the PATH names.
rem
rem   call NOTICE file
rem   if errorlevel 126 goto stop
rem
rem Ends with ERRORLEVEL 125 after Enter and 126 after Esc; other keys beep.
rem The file's first 4 KB move, a character at a time; a file of fewer than
rem 80 characters is typed on the screen instead, with the same question.
rem A file that is not there is named, with ERRORLEVEL 0 and no question.
if "%1"=="" goto usage
rem F with /A: the size in bytes, into NOTESIZE; its exit code stops at
rem 255, so that ERRORLEVEL 80 means "80 bytes or more".  A file that
rem cannot be opened leaves NOTESIZE empty.
RUK F %1 /A /VNOTESIZE
if "%NOTESIZE%"=="" goto missing
set NOTESIZE=
if not errorlevel 80 goto plain
rem T takes the keys of its list, here } (Enter) and ~ (Esc), as C does;
rem TE shows no echo.
RUK TE "%1" }~ /V-
goto end
:plain
type %1
RUK CE "Press Enter to go on, or Esc: " }~ /V-
goto end
:missing
echo There is no notice %1.
rem R 0 is the number 0: the exit code is 0.
RUK R 0 /V-
goto end
:usage
echo Usage: NOTICE file
:end
