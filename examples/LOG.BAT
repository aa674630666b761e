@echo off
rem LOG.BAT - writes a line into today's log file, LOGS\yyyymmdd.LOG.
rem RUK.COM must be in a folder that the PATH names.
rem
rem   LOG message          for example: LOG Backup of drive C: finished
rem
rem Each day gets a file of its own, named by its date with the year first,
rem so that the names sort by date: 20241221.LOG, 20241222.LOG, ...  Each
rem line begins with the time, such as: 09:05:03 Backup of drive C: finished
if "%1"=="" goto usage
rem The words of the message, one blank between them and none at the end.
set LOGLINE=%1
if not "%2"=="" set LOGLINE=%LOGLINE% %2
if not "%3"=="" set LOGLINE=%LOGLINE% %3
if not "%4"=="" set LOGLINE=%LOGLINE% %4
if not "%5"=="" set LOGLINE=%LOGLINE% %5
if not "%6"=="" set LOGLINE=%LOGLINE% %6
if not "%7"=="" set LOGLINE=%LOGLINE% %7
if not "%8"=="" set LOGLINE=%LOGLINE% %8
if not "%9"=="" set LOGLINE=%LOGLINE% %9
if not exist LOGS\NUL md LOGS
rem HE 14 is the day, the month and the year as text.  /S4 leaves out the
rem separators and writes every part with two digits (four for the year);
rem /S6 is /S4 with the order year, month, day (6 = 4 + 2).
RUK HE 14 /S6 /VLOGDAY
rem HE 112 is the hour, the minute and the second; /A writes 9 as 09.
RUK HE 112 /A /VLOGTIME
echo %LOGTIME% %LOGLINE%>>LOGS\%LOGDAY%.LOG
set LOGDAY=
set LOGTIME=
set LOGLINE=
goto end
:usage
echo Usage: LOG message
:end
