@echo off
rem The release diskette as drive A:.  Only its own RUK.COM runs: the one on
rem C: goes, and A:\ leads the PATH.  SAFECOPY.BAT from the diskette copies
rem RUK.DOC to C: (DOSBox dates the copy now), NEWER.BAT finds the original
rem not newer than the copy; check.sh compares the copies with the release.
imgmount a RUK.IMG -t floppy >NUL
del RUK.COM
set PATH=A:\;%PATH%
RUK Z " " /V&r$$>NUL
dir /b A:\>>OUT.TXT
dir /b A:\EXAMPLES>>OUT.TXT
RUK Q a:
echo capacity [%RUK%]>>OUT.TXT
RUK K a: /X
if errorlevel 1 echo A: is ready and writable>>OUT.TXT
cls
call A:\EXAMPLES\SAFECOPY.BAT A:\RUK.DOC C:\
call A:\EXAMPLES\NEWER.BAT A:\RUK.DOC C:\RUK.DOC
call EL.BAT original-newer
call A:\EXAMPLES\NEWER.BAT A:\RUK.DOC C:\NONE.DOC
call EL.BAT missing-newer
SCRDUMP OUT.TXT
copy A:\RUK.COM C:\DISK.COM>NUL
