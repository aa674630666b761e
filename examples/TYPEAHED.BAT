@echo off
rem TYPEAHED.BAT - starts a program with its first answer already typed.
rem RUK.COM must be in a folder that the PATH names.
rem
rem   TYPEAHED answer program [arguments]
rem
rem for example:  TYPEAHED Y DEL C:\TEMP\*.*
rem               (DEL asks "Are you sure (Y/N)?" and finds Y and Enter)
rem
rem The answer (letters, digits and punctuation, no blanks) and an Enter go
rem into the keyboard buffer, where the program reads them as if they had
rem been typed.  The buffer holds 15 keys.  Keys typed before are thrown
rem away first (/B), so that none of them is taken for the answer.
rem Programs differ in what they read: one DEL takes the Y and Enter, the
rem DEL of another command processor only the Y.  So whatever the program
rem left in the buffer is thrown away after it, and no key meant for it
rem answers the next program.  TYPEAHED ends with ERRORLEVEL 0.
if "%2"=="" goto usage
rem U stores the characters of its quoted argument, then the key of its
rem second argument: 13 is Enter.  The exit code counts the keys stored.
RUK U "%1" 13 /B /V-
%2 %3 %4 %5 %6 %7 %8 %9
rem U with no keys to store: /B empties the buffer, the exit code is 0.
RUK U /B /V-
goto end
:usage
echo Usage: TYPEAHED answer program [arguments]
:end
