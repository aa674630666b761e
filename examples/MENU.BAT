@echo off
rem MENU.BAT - a start menu that chooses by itself when nobody answers.
rem RUK.COM must be in a folder that the PATH names.
rem
rem   MENU [seconds]
rem
rem Shows three choices and waits for 1, 2, 3 or Esc, at most ten seconds
rem (or the seconds given), counting the last ten down on the screen.
rem Any other key beeps, and the menu then waits for as long as it takes.
rem When the time runs out, choice 1 is taken.
rem
rem Put your own programs on the lines after :edit and :check.
set WAIT=%1
if "%WAIT%"=="" set WAIT=10
cls
echo.
echo     1  Edit the to-do list     (taken after %WAIT% seconds)
echo     2  Check drive C:
echo     3  Leave to the DOS prompt (or Esc)
echo.
rem C waits for one key of the list 123~ (~ stands for Esc); /W is the
rem time limit in seconds and /K the countdown.  The exit code is the
rem key's character code: 49 for 1, 50 for 2, 51 for 3, 126 for Esc, and
rem 0 when the time ran out.
RUK C "    Your choice: " 123~ /W%WAIT% /K /V-
set WAIT=
rem IF ERRORLEVEL n means "n or more", so the tests go from the top down.
if errorlevel 126 goto leave
if errorlevel 51 goto leave
if errorlevel 50 goto check
if errorlevel 49 goto edit
rem Nobody answered in time: the default.
:edit
edit TODO.TXT
goto leave
:check
chkdsk C:
:leave
