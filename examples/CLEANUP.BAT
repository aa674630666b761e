@echo off
rem CLEANUP.BAT - deletes the .TMP and .BAK files of a folder, after asking.
rem RUK.COM must be in a folder that the PATH names.
rem
rem   CLEANUP folder          for example: CLEANUP C:\WORK
rem
rem The question takes Y or N; Enter and Esc count as no, and so does no
rem answer within 30 seconds, so that a run nobody watches deletes nothing.
if "%1"=="" goto usage
if exist %1\*.TMP goto ask
if exist %1\*.BAK goto ask
echo There are no .TMP or .BAK files in %1.
goto end
:ask
rem N takes only Y, N, Enter and Esc; its second argument is the time
rem limit in seconds.  Exit codes: 89 Y, 78 N, 125 Enter, 126 Esc, 0 when
rem the time ran out.
RUK N "Delete the .TMP and .BAK files in %1 (Y/N)? " 30 /V-
if errorlevel 125 goto keep
if errorlevel 89 goto delete
:keep
echo Nothing was deleted.
goto end
:delete
if exist %1\*.TMP del %1\*.TMP
if exist %1\*.BAK del %1\*.BAK
echo Deleted.
goto end
:usage
echo Usage: CLEANUP folder
:end
