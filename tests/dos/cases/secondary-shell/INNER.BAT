@echo off
rem DOSBox's secondary shell ends when a CALLed batch file returns, so the
rem exit codes are tested here line by line instead of with EL.BAT.
echo inner sees [%RUK%]>>OUT.TXT
RUK Z "inner"
echo inner stored [%RUK%]>>OUT.TXT

rem The copy's size is the shell's: 128 bytes in DOSBox, 1152 in DOSBox-X,
rem 160 on MS-DOS 4.00, 304 for FreeCOM, 512 for 4DOS.  Padding leaves 97
rem bytes free on each when E runs.  MS-DOS 4.00's GOTO finds no label for
rem msdos4-8086 where :msdos4 comes first, so the DOSes booted on the 8086
rem go to their DOS's label through IF.
if "%1"=="msdos4-8086" goto msdos4
if "%1"=="freedos-8086" goto freedos
goto %1
:msdos4
set P1=xxxxxxxxxxxx
goto padded
:freedos
set P1=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set P2=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
goto padded
:8086
:80186
:286
set P1=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set P2=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set P3=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set P4=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set P5=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set P6=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set P7=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set P8=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
goto padded
:4dos
set P1=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set P2=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
set P3=xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
:dosbox
:padded
set RUK?=ON
cls
RUK E
echo free [%RUK%]>>OUT.TXT
rem with 97 bytes free, RUK= and 91 characters fit; 92 do not, and the old
rem value is gone all the same.  4DOS puts each external program's command
rem line into CMDLINE first; for these two there is no room, so it says
rem "Out of environment space" itself, with the batch line, keeps the old
rem CMDLINE and runs RUK all the same.
RUK Z "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"
if errorlevel 91 if not errorlevel 92 echo fits=91>>OUT.TXT
echo [%RUK%]>>OUT.TXT
RUK Z "01234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901"
if not errorlevel 1 echo too-long=0>>OUT.TXT
echo [%RUK%]>>OUT.TXT
SCRDUMP OUT.TXT

rem leave 5 bytes: E cannot store its own answer, says nothing about it
rem and keeps its exit code.  4DOS's SET does not take PAD here, so E
rem finds the 97 bytes again.
set PAD=abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefg
cls
RUK E
if errorlevel 5 if not errorlevel 6 echo e-full=5>>OUT.TXT
echo [%RUK%]>>OUT.TXT
SCRDUMP OUT.TXT
set PAD=
set RUK?=
set P1=
set P2=
set P3=
set P4=
set P5=
set P6=
set P7=
set P8=

rem /M writes into the first shell; the &NAME form reads there under /M
rem and still writes here
RUK Z "master" /M
if errorlevel 6 if not errorlevel 7 echo master=6>>OUT.TXT
echo inner after /M [%RUK%]>>OUT.TXT
RUK Z "&RUK" /M
echo inner copied [%RUK%]>>OUT.TXT
