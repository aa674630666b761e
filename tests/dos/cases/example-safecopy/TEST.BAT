@echo off
rem SAFECOPY.BAT onto a drive with 5 KB free, D: in the shells of DOSBox
rem and DOSBox-X (10 clusters of 512 bytes), a diskette in B: on the DOSes
rem that boot: the 3 KB file and the empty one are copied, the 8 KB file is
rem not; a missing file and a target without a drive are refused, and so,
rem in DOSBox and DOSBox-X, is the empty drive A: (where DOS boots, it
rem holds the boot diskette).  Each command processor reports
rem its COPY in its own words, and MS-DOS 4.00's COPY copies no empty file.
rem Through variables: SvarCOM does not redirect the command of IF.
RUK Z " " /V&r$$>NUL
set T=B:
if not "%2"=="dosbox" goto copies
set T=D:
mount d c/TARGET -size 512,1,100,10 >NUL
:copies
cls
call SAFECOPY.BAT SMALL.BIN %T%\
call SAFECOPY.BAT BIG.BIN %T%\
call SAFECOPY.BAT EMPTY.BIN %T%
call SAFECOPY.BAT NONE.BIN %T%\
call SAFECOPY.BAT SMALL.BIN TARGET
if "%2"=="dosbox" call SAFECOPY.BAT SMALL.BIN A:\
call SAFECOPY.BAT SMALL.BIN
SCRDUMP OUT.TXT
set S=not copied
if exist %T%\SMALL.BIN set S=copied
set B=not copied
if exist %T%\BIG.BIN set B=copied
set E=not copied
if exist %T%\EMPTY.BIN set E=copied
echo SMALL.BIN %S%, BIG.BIN %B%, EMPTY.BIN %E%>>OUT.TXT
echo [%NEED%]>>OUT.TXT
