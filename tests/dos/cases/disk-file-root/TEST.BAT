@echo off
rem F of a drive's root, named as C:\, as C: or as \, is a directory on
rem every DOS: 0 kilobytes and exit code 0, like any other directory.
RUK Z " " /V&r$$>NUL
RUK F 'C:\'
call EL.BAT root
echo [%RUK%]>>OUT.TXT
RUK F C:
call EL.BAT drive
echo [%RUK%]>>OUT.TXT
RUK F \
call EL.BAT backslash
echo [%RUK%]>>OUT.TXT
RUK F 'C:\' /A
call EL.BAT root-bytes
echo [%RUK%]>>OUT.TXT
