@echo off
rem L: volume labels (DOSBox names C: C_DRIVE, the QEMU runs RUKDISK), the
rem serial number (0000-1234 in DOSBox, boot.sh's disks have 1234-5678),
rem LE's comparison and the local or remote answer.  D: is
rem labelled MYDISK (prepare.sh).  Drive A: is empty in DOSBox and holds
rem the boot diskette elsewhere: FreeDOS's is labelled FREEDOS, MS-DOS
rem 4.00's has no label.
RUK Z " " /V&r$$>NUL
if "%1"=="dosbox" mount d d -label MYDISK >NUL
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
