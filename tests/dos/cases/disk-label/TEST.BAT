@echo off
rem L: volume labels (DOSBox names C: C_DRIVE, DOSBox-X gives its folder
rem none, boot.sh's disks are RUKDISK), the serial number (0000-1234 in
rem DOSBox and DOSBox-X, boot.sh's disks have 1234-5678), LE's comparison
rem and the local or remote answer.  D: is labelled MYDISK (prepare.sh).
rem Drive A: is empty in DOSBox and DOSBox-X (their diskette BIOSes fail
rem the read with 4 and 1) and holds the boot diskette elsewhere:
rem FreeDOS's is labelled FREEDOS, MS-DOS 4.00's has no label.
RUK Z " " /V&r$$>NUL
if "%2"=="dosbox" mount d d -label MYDISK >NUL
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
