@echo off
rem DOSBox's secondary shell ends when a CALLed batch file returns, so the
rem exit codes are tested here line by line instead of with EL.BAT.
echo inner sees [%RUK%]>>OUT.TXT
RUK Z "inner"
echo inner stored [%RUK%]>>OUT.TXT

set RUK?=ON
cls
RUK E
echo free [%RUK%]>>OUT.TXT
rem with 97 bytes free, RUK= and 91 characters fit; 92 do not, and the old
rem value is gone all the same
RUK Z "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"
if errorlevel 91 if not errorlevel 92 echo fits=91>>OUT.TXT
echo [%RUK%]>>OUT.TXT
RUK Z "01234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901"
if not errorlevel 1 echo too-long=0>>OUT.TXT
echo [%RUK%]>>OUT.TXT
SCRDUMP OUT.TXT

rem leave 5 bytes: E cannot store its own answer, says nothing about it
rem and keeps its exit code
set PAD=abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefg
cls
RUK E
if errorlevel 5 if not errorlevel 6 echo e-full=5>>OUT.TXT
echo [%RUK%]>>OUT.TXT
SCRDUMP OUT.TXT
set PAD=
set RUK?=

rem /M writes into the first shell; the &NAME form reads there under /M
rem and still writes here
RUK Z "master" /M
if errorlevel 6 if not errorlevel 7 echo master=6>>OUT.TXT
echo inner after /M [%RUK%]>>OUT.TXT
RUK Z "&RUK" /M
echo inner copied [%RUK%]>>OUT.TXT
