@echo off
rem Stores that move the strings behind the one they replace leave the
rem shell able to go on: SvarCOM reloads itself after every program from
rem the COMSPEC it last saw, which such a store moves.  AA stands before
rem COMSPEC once a program has run (SvarCOM puts COMSPEC last each time it
rem starts); r$$ too.  The same once more inside COMMAND /C, whose copy of
rem the environment holds AA before COMSPEC as well (Z.BAT stores %1 as
rem %2).  DOSBox-X's shell starts with PROMPT as well.
set AA=1
RUK Z " " /V&r$$>NUL
RUK Z "22" /VAA
CHILD.COM
RUK Z "333" /VAA
echo [%AA%]>>OUT.TXT
rem a run counter at 40h or beyond is reset by the next run
RUK Z "@" /V&r$$
RUK Z "x" /V->NUL
CHILD.COM
command /c Z.BAT 4444 AA
echo [%AA%]>>OUT.TXT
set>>OUT.TXT
