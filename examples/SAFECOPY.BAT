@echo off
rem SAFECOPY.BAT - copies a file only when the target drive has room for it.
rem RUK.COM must be in a folder that the PATH names.
rem
rem   SAFECOPY file target       for example: SAFECOPY REPORT.DOC A:\
rem
rem The target begins with its drive letter (A:, D:\BACKUP).  The file's
rem size in kilobytes, rounded up, is compared with the free space of that
rem drive; a diskette drive must also hold a readable diskette.  Files of
rem 64 MB and more are not copied.
if "%2"=="" goto usage
rem # finds the colon: it must be the target's second character.
RUK # "%2" : /V-
if errorlevel 3 goto usage
if not errorlevel 2 goto usage
rem F: the size in kilobytes, into NEED.  /W65535 divides the exit code
rem by 65535, so it is 1 or more only for a file of 64 MB and more.
RUK F %1 /W65535 /VNEED
if "%NEED%"=="" goto nofile
if errorlevel 1 goto toobig
if "%NEED%"=="0" goto copy
rem K: the free kilobytes of the drive; with /W it gives as its exit code
rem the free kilobytes divided by NEED, which is 1 or more when the file
rem fits.
RUK K %2 /W%NEED% /V-
if not errorlevel 1 goto full
:copy
copy %1 %2
goto end
:full
echo %1 (%NEED% KB) does not fit on %2: too little room, or no disk.
goto end
:toobig
echo %1 is too large for SAFECOPY.
goto end
:nofile
echo %1 was not found.
goto end
:usage
echo Usage: SAFECOPY file target    (the target with its drive, as A:\)
:end
set NEED=
