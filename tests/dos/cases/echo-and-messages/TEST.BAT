@echo off
rem The echo forms: EC and a bare quoted text show the text on standard
rem output with LF CR after it (no line end under /N), end with exit code 0
rem and leave RUK alone.  The ] after each capture shows where it ended.
rem The first run shows the banner; it goes to NUL.
RUK Z "" /V->NUL
set RUK=keep
RUK EC "text">>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT ec
RUK EC "text" /N>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT ec-n
RUK "bare">>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT bare
echo [%RUK%]>>OUT.TXT

rem /A shows the text on the screen in that attribute, at most 79
rem characters of it; /A alone takes the reverse of the cell under the
rem cursor; the line end still goes to standard output, here into the file
cls
RUK EC "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuv" /A5
RUK EC "Blue" /A31
RUK EC "Reverse" /A
RUK EC "Redirected" /A$4E>>OUT.TXT
echo ]>>OUT.TXT
SCRDUMP /A 0 OUT.TXT
SCRDUMP /A 1 OUT.TXT
SCRDUMP /A 2 OUT.TXT
SCRDUMP /A 3 OUT.TXT
