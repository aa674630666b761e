@echo off
rem C, N and I with keys typed ahead by U.  Each check appends
rem label=ERRORLEVEL, then the value of RUK in brackets.  Runs whose
rem standard output goes into the file show the echo, and a refused key
rem as the bell (^G); the ] after each shows where the output ended.
rem The first run shows the banner, so it goes to NUL; it also sets the run
rem counter to a blank, which keeps the next 31 runs quiet.
RUK Z " " /V&r$$>NUL

RUK U "y"
RUK C "Continue? " yn
call EL.BAT c-list
echo [%RUK%]>>OUT.TXT
rem a key outside the list rings and the wait goes on
RUK U "xy"
RUK C yn>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT c-refused
echo [%RUK%]>>OUT.TXT
rem without a list any key does; the echo is the key as typed, the value
rem upper case; CE takes it without an echo
RUK U "a"
RUK C>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT c-echo
echo [%RUK%]>>OUT.TXT
RUK U "a"
RUK CE>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT ce
echo [%RUK%]>>OUT.TXT

rem surrogates, never echoed: Enter (with its scan code) is }, Esc is ~,
rem the space bar FFh
RUK U 3611
RUK C>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT enter
echo [%RUK%]>>OUT.TXT
RUK U 27
RUK C>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT esc
echo [%RUK%]>>OUT.TXT
RUK U " "
RUK C>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT space
echo [%RUK%]>>OUT.TXT
rem under /X an extended key is its scan code + 100, if that makes 128 to
rem 250: Shift-Tab (15) rings, F1 (59) is taken, with no echo
RUK U 270 /W314
RUK C /X>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT f1-x
echo [%RUK%]>>OUT.TXT

rem N takes y and n (and Enter); x and F1 ring
RUK U "y"
RUK N "Sure? "
call EL.BAT n-yes
echo [%RUK%]>>OUT.TXT
RUK U "x" 314 /W#n
RUK N>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT n-refused
echo [%RUK%]>>OUT.TXT
RUK U 13
RUK N
call EL.BAT n-enter
echo [%RUK%]>>OUT.TXT

rem I answers with the waiting key and leaves it there: C reads it next;
rem IE takes it without an echo; with nothing waiting I gives 0 and RUK
rem goes, which also shows that no key is left over
RUK U "k"
RUK I>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT i
echo [%RUK%]>>OUT.TXT
RUK U "z"
RUK C
call EL.BAT i-kept
echo [%RUK%]>>OUT.TXT
RUK IE>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT ie
echo [%RUK%]>>OUT.TXT
RUK I
call EL.BAT i-none
echo [%RUK%]>>OUT.TXT
