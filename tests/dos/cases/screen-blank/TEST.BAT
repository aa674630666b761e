@echo off
rem B clears the whole screen in the new attribute, puts the cursor at the
rem top left and hands back the attribute that stood at the cursor.  Each
rem check appends label=ERRORLEVEL, then the value of RUK in brackets.
rem The first run shows the banner, so it goes to NUL; it also sets the run
rem counter to a blank, which keeps the next 31 runs quiet.
RUK Z " " /V&r$$>NUL
cls
rem every cell of the 25 rows blank in 1Fh; the old attribute was 07h
RUK B 31
call EL.BAT b31
SCRDUMP /A 0 OUT.TXT
SCRDUMP /A 1 OUT.TXT
SCRDUMP /A 2 OUT.TXT
SCRDUMP /A 3 OUT.TXT
SCRDUMP /A 4 OUT.TXT
SCRDUMP /A 5 OUT.TXT
SCRDUMP /A 6 OUT.TXT
SCRDUMP /A 7 OUT.TXT
SCRDUMP /A 8 OUT.TXT
SCRDUMP /A 9 OUT.TXT
SCRDUMP /A 10 OUT.TXT
SCRDUMP /A 11 OUT.TXT
SCRDUMP /A 12 OUT.TXT
SCRDUMP /A 13 OUT.TXT
SCRDUMP /A 14 OUT.TXT
SCRDUMP /A 15 OUT.TXT
SCRDUMP /A 16 OUT.TXT
SCRDUMP /A 17 OUT.TXT
SCRDUMP /A 18 OUT.TXT
SCRDUMP /A 19 OUT.TXT
SCRDUMP /A 20 OUT.TXT
SCRDUMP /A 21 OUT.TXT
SCRDUMP /A 22 OUT.TXT
SCRDUMP /A 23 OUT.TXT
SCRDUMP /A 24 OUT.TXT
echo [%RUK%]>>OUT.TXT
rem BE hands the old attribute back in hexadecimal and reads its argument so
rem too; /A alone takes the reverse of the old attribute, without blink and
rem intensity: 4Eh gives 64h
RUK BE 4E
call EL.BAT be
echo [%RUK%]>>OUT.TXT
RUK B /A
call EL.BAT b-reverse
echo [%RUK%]>>OUT.TXT
SCRDUMP /A 24 OUT.TXT
rem /X: the number of rows; /W50 loads the 8x8 character set first, which
rem gives 50 rows, and /W25 the 8x14 set, 28 rows; mode 3 brings 25 back
RUK B /X
call EL.BAT rows
echo [%RUK%]>>OUT.TXT
RUK B /W50 /X
call EL.BAT w50
echo [%RUK%]>>OUT.TXT
SCRDUMP /A 49 OUT.TXT
RUK BE /X
call EL.BAT be-rows
echo [%RUK%]>>OUT.TXT
RUK B /W25 /X
call EL.BAT w25
echo [%RUK%]>>OUT.TXT
RUK V 3
RUK B /X
call EL.BAT mode3
echo [%RUK%]>>OUT.TXT
