@echo off
rem L: volume labels (DOSBox names C: C_DRIVE), the serial number, LE's
rem comparison and the local or remote answer.
RUK Z " " /V&r$$>NUL
md LAB
mount d c/LAB -label MYDISK >NUL
RUK L
call EL.BAT l-c
echo [%RUK%]>>OUT.TXT
RUK L d:
call EL.BAT l-d
echo [%RUK%]>>OUT.TXT
RUK L d /K
call EL.BAT l-d-k
echo [%RUK%]>>OUT.TXT
RUK LE "MYDISK" d
call EL.BAT le-same
echo [%RUK%]>>OUT.TXT
RUK LE "mydisk" d
call EL.BAT le-case
echo [%RUK%]>>OUT.TXT
RUK LE "MYDISK " d
call EL.BAT le-blank
RUK L /H
call EL.BAT l-serial
echo [%RUK%]>>OUT.TXT
RUK L q
call EL.BAT l-none
echo [%RUK%]>>OUT.TXT
RUK L a
call EL.BAT l-a
echo [%RUK%]>>OUT.TXT
