@echo off
rem M: kilobytes of conventional memory above RUK's own prefix, all 640
rem under /X, and the CMOS's extended memory under /E (16 MB leave 15360 KB
rem above the first megabyte: DOSBox's and QEMU's; DOSBox-X gives its 286
rem 15 MB, the top megabyte of the 80286's 16 MB of addresses staying free,
rem so 14336 KB; its 8086 and 80186 have 1 MB, none extended).  The exit code is the
rem kilobytes (255 when more), a tenth of them under ME, megabytes under /E.
rem What is free depends on the DOS and its shell; the BIOS of the QEMU
rem runs reports 639 KB of conventional memory, DOSBox's and DOSBox-X's 640.
RUK Z "" /V->NUL
RUK M
call EL.BAT free
echo [%RUK%]>>OUT.TXT
RUK M /H
call EL.BAT free-hex
echo [%RUK%]>>OUT.TXT
RUK ME
call EL.BAT free-tenth
RUK M /X
call EL.BAT all
echo [%RUK%]>>OUT.TXT
RUK M /X /W10
call EL.BAT all-by-w
RUK M /E
call EL.BAT extended
echo [%RUK%]>>OUT.TXT
RUK ME /E
call EL.BAT extended-tenth
