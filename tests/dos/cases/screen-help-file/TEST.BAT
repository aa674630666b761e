@echo off
rem The help with standard output redirected into the file: the banner and
rem the three pages land there byte for byte, each page followed by the CR
rem of its prompt (a lone CR reads ^M).  The pager flushes keys typed ahead,
rem so each prompt waits out its 15 seconds; the prompts (on the screen
rem through the BIOS) and the countdown (standard error) are cleared away,
rem so the screen is blank afterwards.  CLOCK reads the DOS clock just
rem before the run and again after it and its EL.BAT, for check.sh to see
rem how long it took.
rem The first run shows the banner, so it goes to NUL.
RUK Z "" /V->NUL
set RUK=keep
cls
CLOCK started
RUK>>OUT.TXT
call EL.BAT help
CLOCK ended
SCRDUMP OUT.TXT
echo [%RUK%]>>OUT.TXT
