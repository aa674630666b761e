@echo off
rem RUNCHECK.BAT - runs a program and tells how it ended.
rem RUK.COM must be in a folder that the PATH names.
rem
rem   RUNCHECK program [arguments]
rem
rem for example:  RUNCHECK C:\DOS\XCOPY.EXE A:\*.* C:\BACKUP /S
rem
rem The program is named in full, with its extension: RUK X runs exactly
rem that file and does not search the PATH.  Afterwards ERRORLEVEL holds
rem the program's return code, or the reason why it did not end normally.
rem A batch file is not a program: RUK X refuses it with ERRORLEVEL 11, and
rem RUNCHECK says to CALL it.
if "%1"=="" goto usage
rem The arguments, one blank between them and none at the end.
set ARGS=%2
if not "%3"=="" set ARGS=%ARGS% %3
if not "%4"=="" set ARGS=%ARGS% %4
if not "%5"=="" set ARGS=%ARGS% %5
if not "%6"=="" set ARGS=%ARGS% %6
if not "%7"=="" set ARGS=%ARGS% %7
if not "%8"=="" set ARGS=%ARGS% %8
if not "%9"=="" set ARGS=%ARGS% %9
rem X: the program in double quotes, its arguments in single quotes.  The
rem return code comes as the exit code and into CODE; CODE stays empty
rem when the program could not be run or did not end normally, and the
rem exit code then tells why (11: not a program, a batch file included).
RUK X "%1" '%ARGS%' /VCODE
set ARGS=
if "%CODE%"=="" goto failed
echo %1 ended with return code %CODE%.
set CODE=
goto end
:failed
rem IF ERRORLEVEL n means "n or more", so the tests go from the top down.
if errorlevel 24 goto other
if errorlevel 23 goto resident
if errorlevel 22 goto critical
if errorlevel 21 goto break
if errorlevel 12 goto other
if errorlevel 11 goto format
if errorlevel 9 goto other
if errorlevel 8 goto memory
if errorlevel 6 goto other
if errorlevel 5 goto denied
if errorlevel 4 goto other
if errorlevel 3 goto path
if errorlevel 2 goto notfound
:other
echo %1 could not be run.
goto end
:notfound
echo %1 was not found.
goto end
:path
echo The folder of %1 was not found.
goto end
:denied
echo %1 may not be opened.
goto end
:memory
echo There is not enough memory for %1.
goto end
:format
rem #E with /X gives the text after the last dot: the extension.  /U makes
rem it capitals.  R 11 then puts ERRORLEVEL back to 11.
RUK #E "%1" '.' /X /U /VEXT
if "%EXT%"=="BAT" echo %1 is a batch file: run it with CALL %1.
if not "%EXT%"=="BAT" echo %1 is not a program DOS can run.
set EXT=
RUK R 11 /V-
goto end
:break
echo %1 was stopped with Ctrl-C or Ctrl-Break.
goto end
:critical
echo %1 was stopped after a disk error.
goto end
:resident
echo %1 stayed resident in memory.
goto end
:usage
echo Usage: RUNCHECK program [arguments]
:end
