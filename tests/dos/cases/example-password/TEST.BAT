@echo off
rem PASSWORD.BAT with the lines typed ahead: the right password in lower
rem case gives ERRORLEVEL 1; three wrong ones, or Esc, give 0.  Each run
rem shows its dots, and WORD and TRIES are gone afterwards.
RUK Z " " /V&r$$>NUL
cls
RUK U "swordfish" 13
call PASSWORD.BAT
call EL.BAT right
RUK U "a" 13
RUK U "" 13
RUK U "b" 13
call PASSWORD.BAT
call EL.BAT three-wrong
RUK U 27
call PASSWORD.BAT
call EL.BAT esc
SCRDUMP OUT.TXT
echo [%WORD%][%TRIES%]>>OUT.TXT
