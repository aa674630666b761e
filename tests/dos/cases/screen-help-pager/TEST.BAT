@echo off
rem The help screens and their pager.  The pager flushes keys typed ahead,
rem so KEYLATER types each answer later: ticks (18.2 a second), then the key
rem ($011B Esc, $3920 space bar, $4900 PgUp, $1C0D Enter).  Each run appends
rem label=ERRORLEVEL and what the screen shows.  The first run shows the
rem banner, so it goes to NUL.
RUK Z "" /V->NUL
set RUK=keep
cls
rem Esc at the first prompt ends the help with page 1 on the screen and the
rem prompt cleared away
KEYLATER 36 $011B
RUK
call EL.BAT esc
SCRDUMP OUT.TXT
echo [%RUK%]>>OUT.TXT
rem under /A30 the help clears the screen in 1Eh; space to page 2, PgUp
rem starts again, space, space, and Enter at the last prompt clears the
rem screen in 1Eh once more
KEYLATER 36 $3920 18 $4900 18 $3920 18 $3920 18 $1C0D
RUK /A30
call EL.BAT enter
SCRDUMP /A 0 OUT.TXT
SCRDUMP /A 24 OUT.TXT
SCRDUMP OUT.TXT
echo ]>>OUT.TXT
rem with /E the gray PgUp comes with E0h and is refused at the second
rem prompt, so Esc ends on page 2, whose last line stays on row 23
cls
KEYLATER 36 $3920 18 $49E0 18 $011B
RUK /E
call EL.BAT gray
SCRDUMP /A 23 OUT.TXT
