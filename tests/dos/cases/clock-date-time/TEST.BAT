@echo off
rem H and HE against the DOS's clock and country (month-day-year, "-" and
rem ":", country 1; DOSBox-X's own DOS writes "/" between the date's
rem parts).  What depends on the moment goes to CLOCK.TXT, which
rem check.sh compares with the host's clock; OUT.TXT gets what does not:
rem label=ERRORLEVEL, then the value of RUK in brackets.  The first run
rem shows the banner, so it goes to NUL.
RUK Z "" /V->NUL

RUK HE 14
call EL.BAT text-date
echo date=%RUK%>>CLOCK.TXT
RUK HE "" 14
echo date-zero=%RUK%>>CLOCK.TXT
RUK HE 126 /S4
call EL.BAT compact
echo compact=%RUK%>>CLOCK.TXT
RUK HE "At " 112
echo time=%RUK%>>CLOCK.TXT
RUK H 8
echo year=%RUK%>>CLOCK.TXT
rem /R: the exit code as the value
RUK H 8 /R
echo year-code=%RUK%>>CLOCK.TXT
RUK H
echo weekday=%RUK%>>CLOCK.TXT
RUK H 2 /R
echo day=%RUK%>>CLOCK.TXT
RUK H /C
echo packed=%RUK%>>CLOCK.TXT
RUK H /C /R
echo packed-code=%RUK%>>CLOCK.TXT

rem nothing produced: the value is empty, the exit code 0 in the plain
rem form and the country code in the E form
RUK H 128
call EL.BAT plain-nothing
echo [%RUK%]>>OUT.TXT
RUK HE "x" 256
call EL.BAT text-nothing
echo [%RUK%]>>OUT.TXT
rem a key waiting ends the wait at once and, as the plain form produces
rem nothing, stays the value
RUK U "q"
RUK H 128 /W5
call EL.BAT key
echo [%RUK%]>>OUT.TXT
