@echo off
rem C /W: a key that is already waiting ends the wait at once; with none
rem the wait ends after the time with exit code 0 and an empty value
rem (RUK goes).  Each check appends label=ERRORLEVEL, then the value of
rem RUK in brackets.  STARTED and ENDED are written just before and just
rem after the real wait, so their file times show how long it took.
rem The first run shows the banner, so it goes to NUL.
RUK Z "" /V->NUL

RUK U "q"
RUK C /W2
call EL.BAT key
echo [%RUK%]>>OUT.TXT
echo.>STARTED
RUK C /W2
echo.>ENDED
call EL.BAT timeout
echo [%RUK%]>>OUT.TXT
