@echo off
rem The help screens and their pager.  The pager flushes keys typed ahead,
rem so KEYLATER types each answer later: ticks (18.2 a second), then the key
rem ($011B Esc, $3920 space bar, $4900 PgUp, $1C0D Enter).  Each run appends
rem label=ERRORLEVEL and what the screen shows.  The first run shows the
rem banner, so it goes to NUL.  K1 ticks pass before the first key, K2
rem between keys: FreeDOS on an 8 MHz 8086 takes over 2 s to load RUK and
rem put a page on the screen, so there the keys come later.
RUK Z "" /V->NUL
set K1=36
set K2=18
if "%1"=="freedos-8086" set K1=72
if "%1"=="freedos-8086" set K2=54
set RUK=keep
cls
rem Esc at the first prompt ends the help with page 1 on the screen and the
rem prompt cleared away
KEYLATER %K1% $011B
RUK
call EL.BAT esc
SCRDUMP OUT.TXT
echo [%RUK%]>>OUT.TXT
rem under /A30 the help clears the screen in 1Eh; space to page 2, PgUp
rem starts again, space, space, and Enter at the last prompt clears the
rem screen in 1Eh once more
KEYLATER %K1% $3920 %K2% $4900 %K2% $3920 %K2% $3920 %K2% $1C0D
RUK /A30
call EL.BAT enter
SCRDUMP /A 0 OUT.TXT
SCRDUMP /A 24 OUT.TXT
SCRDUMP OUT.TXT
echo ]>>OUT.TXT
rem with /E the gray PgUp comes with E0h and is refused at the second
rem prompt, so Esc ends on page 2, whose last line stays on row 23
cls
KEYLATER %K1% $3920 %K2% $49E0 %K2% $011B
RUK /E
call EL.BAT gray
SCRDUMP /A 23 OUT.TXT
