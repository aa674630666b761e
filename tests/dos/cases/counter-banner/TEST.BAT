@echo off
rem The run counter r$$: the banner goes to standard output on the first
rem run and on every sixteenth after it, and the counter starts again at 0.
rem Standard output is captured, so the banner lines land in OUT.TXT.
rem MS-DOS 4.00's COMMAND.COM, SvarCOM and DOSBox-X's shell look a %NAME%
rem up in upper case:
rem there %r$$% reads nothing, and only SET shows the counter.

RUK Z "first">>OUT.TXT
call EL.BAT first
echo [%r$$%]>>OUT.TXT
rem fifteen quiet runs (DOSBox's shell has no FOR)
set N=
:quiet
RUK Z "quiet">>OUT.TXT
set N=%N%x
if not "%N%"=="xxxxxxxxxxxxxxx" goto quiet
set N=
echo [%r$$%]>>OUT.TXT
RUK Z "sixteenth">>OUT.TXT
call EL.BAT sixteenth
echo [%r$$%]>>OUT.TXT

rem a counter at 40h or beyond resets on the next run
RUK Z "A" /V&r$$>>OUT.TXT
echo [%r$$%]>>OUT.TXT
RUK Z "x">>OUT.TXT
echo [%r$$%]>>OUT.TXT
set>>OUT.TXT
