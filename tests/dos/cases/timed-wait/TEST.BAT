@echo off
rem C /W: a key that is already waiting ends the wait at once; with none
rem the wait ends after the time with exit code 0 and an empty value
rem (RUK goes).  Each check appends label=ERRORLEVEL, then the value of
rem RUK in brackets.  CLOCK reads the DOS clock just before the real wait
rem and again after it and its EL.BAT, for check.sh to see how long it took.
rem The first run shows the banner, so it goes to NUL.
RUK Z "" /V->NUL

RUK U "q"
RUK C /W2
call EL.BAT key
echo [%RUK%]>>OUT.TXT
CLOCK started
RUK C /W2
call EL.BAT timeout
CLOCK ended
echo [%RUK%]>>OUT.TXT
