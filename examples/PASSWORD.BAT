@echo off
rem PASSWORD.BAT - asks for a password, showing a dot for each character.
rem RUK.COM must be in a folder that the PATH names.
rem
rem   call PASSWORD
rem   if not errorlevel 1 goto locked
rem
rem Three tries, or Esc to give up.  Ends with ERRORLEVEL 1 when the right
rem password was typed, 0 otherwise.  Upper and lower case count alike.
rem The password is on the line marked below; keep this file where others
rem cannot read it.
set TRIES=0
:ask
rem SE reads a line and echoes a dot for each character.  The pattern of
rem sixteen t's takes any character, at most sixteen.  /X makes Esc give
rem the exit code 126 (and an empty line 125); /U turns the answer into
rem capitals; /V puts it into WORD instead of RUK.
RUK SE "Password: " tttttttttttttttt /X /U /VWORD
if errorlevel 126 goto cancel
rem The password, in capitals:
if "%WORD%"=="SWORDFISH" goto right
echo Wrong password.
rem One more try: TRIES = TRIES + 1, also the exit code.
RUK R "+" %TRIES% /W1 /VTRIES
if errorlevel 3 goto wrong
goto ask
:cancel
echo Cancelled.
:wrong
set WORD=
set TRIES=
rem R 0 is the number 0: the exit code is 0.
RUK R 0 /V-
goto end
:right
set WORD=
set TRIES=
echo Password accepted.
rem R 1 is the number 1: the exit code is 1.
RUK R 1 /V-
:end
