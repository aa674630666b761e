@echo off
rem F: sizes in kilobytes (any byte starts one), in bytes under /A, in
rem hexadecimal under /X; directories, devices and names that are missing.
rem The run counter starts low, so that no banner shows.
RUK Z " " /V&r$$>NUL
RUK F 'F0.BIN'
call EL.BAT f0
echo [%RUK%]>>OUT.TXT
RUK F 'F1.BIN'
call EL.BAT f1
echo [%RUK%]>>OUT.TXT
RUK F 'F1024.BIN'
call EL.BAT f1024
echo [%RUK%]>>OUT.TXT
RUK F 'F3000.BIN'
call EL.BAT f3000
echo [%RUK%]>>OUT.TXT
RUK FE 'F3000.BIN'
call EL.BAT fe3000
echo [%RUK%]>>OUT.TXT
RUK F 'F3000.BIN' /A
call EL.BAT f3000-a
echo [%RUK%]>>OUT.TXT
RUK F f3000.bin /A /X
call EL.BAT f3000-ax
echo [%RUK%]>>OUT.TXT
RUK F 'F1024.BIN' /A /W100
call EL.BAT f1024-w
echo [%RUK%]>>OUT.TXT
RUK F SUB
call EL.BAT dir
echo [%RUK%]>>OUT.TXT
RUK F 'C:\SUB\'
call EL.BAT dir-backslash
echo [%RUK%]>>OUT.TXT
RUK F NUL /A
call EL.BAT nul
echo [%RUK%]>>OUT.TXT
RUK F NONE.BIN
call EL.BAT missing
echo [%RUK%]>>OUT.TXT
RUK F 'NODIR\NONE.BIN'
call EL.BAT no-path
echo [%RUK%]>>OUT.TXT
rem The date: DATED.TXT is of 15 June 1999.  FE writes it in the format of
rem the country: DOSBox-X's own DOS separates the date's parts with /, the
rem others with -.
RUK F DATED.TXT /E /C
call EL.BAT date
echo [%RUK%]>>OUT.TXT
RUK F DATED.TXT /E /C /H
call EL.BAT date-hex
echo [%RUK%]>>OUT.TXT
RUK F DATED.TXT /E
call EL.BAT day
echo [%RUK%]>>OUT.TXT
RUK FE DATED.TXT /E /W126
call EL.BAT stamp
echo [%RUK%]>>OUT.TXT
RUK F SUB /E
call EL.BAT date-dir
echo [%RUK%]>>OUT.TXT
cls
RUK F
call EL.BAT no-name
SCRDUMP OUT.TXT
