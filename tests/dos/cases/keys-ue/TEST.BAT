@echo off
rem UE reads the Scroll, Num and Caps Lock states (16, 32, 64), tests them
rem against a mask, or sets them from /W and hands back the old state.
rem Each check appends label=ERRORLEVEL, then the value of RUK in brackets.
rem The first run shows the banner, so it goes to NUL.
RUK Z "" /V->NUL

rem start with all three off, whatever DOSBox began with
RUK UE
RUK UE /W32
call EL.BAT set-num
echo [%RUK%]>>OUT.TXT
rem an empty argument is no argument: '' sets the locks from /W, here all
rem off, like /W with no number; then Num Lock goes on again
RUK UE ''
call EL.BAT empty-mask
echo [%RUK%]>>OUT.TXT
RUK UE 32
call EL.BAT num-off
RUK UE /W32
RUK UE 32
call EL.BAT test-num
echo [%RUK%]>>OUT.TXT
RUK UE 64
call EL.BAT test-caps
echo [%RUK%]>>OUT.TXT
rem only bits 4 to 6 of /W count: 255 switches all three on
RUK UE /W255
call EL.BAT set-all
echo [%RUK%]>>OUT.TXT
RUK UE 0 /H
call EL.BAT read-hex
echo [%RUK%]>>OUT.TXT
rem no argument: all off, and the old state back
RUK UE
call EL.BAT all-off
echo [%RUK%]>>OUT.TXT
RUK UE 0
call EL.BAT read-off
echo [%RUK%]>>OUT.TXT

rem U stops at a full buffer (15 keys): one bell (^G, into the file before
rem the label), the count so far, and the 13 is not tried; /B empties the
rem buffer again, so IE finds nothing
RUK U "abcdefghijklmnop" 13>>OUT.TXT
call EL.BAT full
RUK IE /B
call EL.BAT flushed
