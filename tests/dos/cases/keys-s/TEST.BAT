@echo off
rem S with keys typed ahead by U.  Each check appends label=ERRORLEVEL,
rem then the value of RUK in brackets.  Runs whose standard output goes
rem into the file show the echo, the Backspace erase (^H ^H) and refused
rem keys as the bell (^G); the ] after each shows where the output ended.
rem The first run shows the banner, so it goes to NUL; it also sets the run
rem counter to a blank, which keeps the next 31 runs quiet.
RUK Z " " /V&r$$>NUL

RUK U "abc" 13
call EL.BAT u
RUK S "" AAA
call EL.BAT upper
echo [%RUK%]>>OUT.TXT
rem the echo shows what is stored
RUK U "abc" 13
RUK S AAA>>OUT.TXT
echo ]>>OUT.TXT
rem 999: a letter rings; once the three digits are in, only Enter and
rem Backspace count, so a fourth digit rings, and so does Esc under /X
RUK U "1x234" 27 /W13
RUK S 999 /X>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT digits
echo [%RUK%]>>OUT.TXT

rem Backspace with nothing typed does nothing; later it takes back the x
RUK U 8
RUK U "ax" 8
RUK U "b" 13
RUK S>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT backspace
echo [%RUK%]>>OUT.TXT
rem SE echoes a dot for each character and keeps the text as typed
RUK U "pw" 13
RUK SE>>OUT.TXT
echo ]>>OUT.TXT
call EL.BAT se
echo [%RUK%]>>OUT.TXT

rem Enter alone: nothing (RUK goes), or } under /X
RUK U 13
RUK S
call EL.BAT empty
echo [%RUK%]>>OUT.TXT
RUK U 13
RUK S /X
call EL.BAT empty-x
echo [%RUK%]>>OUT.TXT
rem F3 under /E ends the input with scan code 61 + 100 as the value;
rem under /Y the text stays the value
RUK U "ab" 316
RUK S /E
call EL.BAT f3-e
echo [%RUK%]>>OUT.TXT
RUK U "ab" 316
RUK S /Y
call EL.BAT f3-y
echo [%RUK%]>>OUT.TXT

rem nothing is left over
RUK I
call EL.BAT none
