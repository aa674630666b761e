@echo off
rem SAFECOPY.BAT onto a drive D: with 5 KB free (10 clusters of 512 bytes):
rem the 3 KB file and the empty one are copied, the 8 KB file is not; a
rem missing file, a target without a drive and an empty diskette drive are
rem refused.
RUK Z " " /V&r$$>NUL
mount d c/TARGET -size 512,1,100,10 >NUL
cls
call SAFECOPY.BAT SMALL.BIN D:\
call SAFECOPY.BAT BIG.BIN D:\
call SAFECOPY.BAT EMPTY.BIN D:
call SAFECOPY.BAT NONE.BIN D:\
call SAFECOPY.BAT SMALL.BIN TARGET
call SAFECOPY.BAT SMALL.BIN A:\
call SAFECOPY.BAT SMALL.BIN
SCRDUMP OUT.TXT
rem Through variables: SvarCOM does not redirect the command of IF.
set S=not copied
if exist D:\SMALL.BIN set S=copied
set B=not copied
if exist D:\BIG.BIN set B=copied
set E=not copied
if exist D:\EMPTY.BIN set E=copied
echo SMALL.BIN %S%, BIG.BIN %B%, EMPTY.BIN %E%>>OUT.TXT
echo [%NEED%]>>OUT.TXT
