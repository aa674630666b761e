@echo off
rem NOTICE.BAT - shows a notice as a line of text moving along the bottom
rem row of the screen, until Enter or Esc is pressed.
rem
rem   call NOTICE file
rem   if errorlevel 126 goto stop
rem
rem Ends with ERRORLEVEL 125 after Enter and 126 after Esc; other keys beep.
rem The file's first 4 KB move, a character at a time; a file of fewer than
rem 80 characters is typed on the screen instead, with the same question.
if "%1"=="" goto usage
rem F with /A: the size in bytes; its exit code stops at 255, so that
rem ERRORLEVEL 80 means "80 bytes or more".  A missing file gives 2.
RUK F %1 /A /V-
if not errorlevel 80 goto plain
rem T takes the keys of its list, here } (Enter) and ~ (Esc), as C does;
rem TE shows no echo.
RUK TE "%1" }~ /V-
goto end
:plain
if exist %1 type %1
RUK CE "Press Enter to go on, or Esc: " }~ /V-
goto end
:usage
echo Usage: NOTICE file
:end
