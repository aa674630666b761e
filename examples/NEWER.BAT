@echo off
rem NEWER.BAT - was a file changed later than another?
rem RUK.COM must be in a folder that the PATH names.
rem
rem   call NEWER file1 file2
rem   if errorlevel 1 copy file1 file2
rem
rem Ends with ERRORLEVEL 1 when file1 was written later than file2, or when
rem file2 does not exist; 0 when file1 is not newer or does not exist.
rem The times are compared to the two seconds that DOS keeps.
rem
rem F with /E reads a file's date and time.  Under /C the date comes as one
rem number that grows with the date; R "=" compares two numbers and gives
rem 0 when the first is below the second, 1 when equal, 2 when above.
if "%2"=="" goto usage
RUK F %1 /E /C /VWHEN1
if "%WHEN1%"=="" goto notnewer
RUK F %2 /E /C /VWHEN2
if "%WHEN2%"=="" goto newer
RUK R "=" %WHEN1% /W%WHEN2% /V-
if errorlevel 2 goto newer
if not errorlevel 1 goto notnewer
rem The same day: the hours and minutes as one number, 1345 for 13:45.
rem FE gives them as text; code 48 is the hour and the minute, and /S4
rem leaves out the separator and writes two digits each.
RUK FE %1 /E /W48 /S4 /VWHEN1
RUK FE %2 /E /W48 /S4 /VWHEN2
RUK R "=" %WHEN1% /W%WHEN2% /V-
if errorlevel 2 goto newer
if not errorlevel 1 goto notnewer
rem The same minute: code 64, the seconds.
RUK F %1 /E /W64 /VWHEN1
RUK F %2 /E /W64 /VWHEN2
RUK R "=" %WHEN1% /W%WHEN2% /V-
if errorlevel 2 goto newer
:notnewer
set WHEN1=
set WHEN2=
RUK R 0 /V-
goto end
:newer
set WHEN1=
set WHEN2=
RUK R 1 /V-
goto end
:usage
echo Usage: NEWER file1 file2
:end
