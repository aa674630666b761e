@echo off
rem NEWER.BAT: ERRORLEVEL 1 when the first file is newer than the second,
rem or the second is missing; 0 otherwise.  OLD.TXT is of 15 June 1999,
rem 13:45:30; the others differ from it by a day, by minutes or by two
rem seconds.
RUK Z " " /V&r$$>NUL
call NEWER.BAT NEXTDAY.TXT OLD.TXT
call EL.BAT next-day
call NEWER.BAT OLD.TXT NEXTDAY.TXT
call EL.BAT day-before
call NEWER.BAT LATER.TXT OLD.TXT
call EL.BAT later-hour
call NEWER.BAT EARLY.TXT OLD.TXT
call EL.BAT earlier-hour
call NEWER.BAT OLD.TXT EARLY.TXT
call EL.BAT after-early
call NEWER.BAT SECS.TXT OLD.TXT
call EL.BAT two-seconds-later
call NEWER.BAT OLD.TXT SECS.TXT
call EL.BAT two-seconds-earlier
call NEWER.BAT TWIN.TXT OLD.TXT
call EL.BAT same-time
call NEWER.BAT OLD.TXT NONE.TXT
call EL.BAT no-second
call NEWER.BAT NONE.TXT OLD.TXT
call EL.BAT no-first
echo [%WHEN1%][%WHEN2%]>>OUT.TXT
