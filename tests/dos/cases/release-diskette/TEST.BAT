@echo off
rem The release diskette: drive A: in DOSBox and DOSBox-X's shell, B: on
rem the DOSes that boot (A: holds the DOS there).  Only its own RUK.COM runs: the one on C: goes, and the
rem diskette leads the PATH.  SAFECOPY.BAT from the diskette copies RUK.DOC
rem to C: (the copy is dated now), NEWER.BAT finds the original not newer
rem than the copy; check.sh compares the copies with the release.
if not "%2"=="dosbox" goto b
imgmount a RUK.IMG -t floppy >NUL
set R=A:
goto mounted
:b
set R=B:
:mounted
del RUK.COM
set PATH=%R%\;%PATH%
RUK Z " " /V&r$$>NUL
rem DOSBox and DOSBox-X list the diskette; the other shells write names each their own
rem way, and MS-DOS 4.00 has no DIR /B.
if not "%2"=="dosbox" goto listed
dir /b %R%\>>OUT.TXT
dir /b %R%\EXAMPLES>>OUT.TXT
:listed
RUK Q %R%
echo capacity [%RUK%]>>OUT.TXT
rem QEMU's BIOS answers the write test, a write to the sector 0 that no
rem diskette has, with status 01h instead of 04h, so there K /X gives 1;
rem DOSBox's and DOSBox-X's BIOSes answer 04h.
RUK K %R% /X
if not errorlevel 1 goto copy
echo the diskette is ready and writable>>OUT.TXT
:copy
cls
call %R%\EXAMPLES\SAFECOPY.BAT %R%\RUK.DOC C:\
call %R%\EXAMPLES\NEWER.BAT %R%\RUK.DOC C:\RUK.DOC
call EL.BAT original-newer
call %R%\EXAMPLES\NEWER.BAT %R%\RUK.DOC C:\NONE.DOC
call EL.BAT missing-newer
SCRDUMP OUT.TXT
copy %R%\RUK.COM C:\DISK.COM>NUL
