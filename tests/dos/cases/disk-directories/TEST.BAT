@echo off
rem FP: full paths and their depth; Y: the current directory; YE: the drive.
RUK Z " " /V&r$$>NUL
md DOS
md DOS\UTIL
echo x>DOS\X.COM
RUK FP 'C:\DOS\'
call EL.BAT fp-dir
echo [%RUK%]>>OUT.TXT
RUK FP 'c:\dos\x.com'
call EL.BAT fp-file
echo [%RUK%]>>OUT.TXT
rem DOSBox and DOSBox-X keep the dot of NAME. in the full path, where DOS
rem drops it.
RUK FP 'DOS\UTIL\NAME.'
call EL.BAT fp-dot
echo [%RUK%]>>OUT.TXT
RUK FP 'C:\'
call EL.BAT fp-root
echo [%RUK%]>>OUT.TXT
RUK FP C:
call EL.BAT fp-drive
echo [%RUK%]>>OUT.TXT
RUK FP 'dos\util\..\longfilename.text'
call EL.BAT fp-long
echo [%RUK%]>>OUT.TXT
RUK FP 'Q:\X'
call EL.BAT fp-none
echo [%RUK%]>>OUT.TXT
RUK Y
call EL.BAT y-root
echo [%RUK%]>>OUT.TXT
rem In a subdirectory; CD keeps the exit code for EL.BAT.
cd DOS\UTIL
..\..\RUK FP
cd ..\..
call EL.BAT fp-here
echo [%RUK%]>>OUT.TXT
cd DOS\UTIL
..\..\RUK Y
cd ..\..
call EL.BAT y-util
echo [%RUK%]>>OUT.TXT
cd DOS
..\RUK Y c
cd ..
call EL.BAT y-dos
echo [%RUK%]>>OUT.TXT
RUK Y 1
call EL.BAT y-1
echo [%RUK%]>>OUT.TXT
RUK YE
call EL.BAT ye
echo [%RUK%]>>OUT.TXT
