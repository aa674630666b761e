@echo off
rem K and Q: free space and capacity in kilobytes.
RUK Z " " /V&r$$>NUL
rem C: has about 250 MB free of about 1 GB; 64 MB steps make that robust.
RUK K c /W65535
call EL.BAT k-c
RUK Q /W65535
call EL.BAT q-c
rem Drives of known figures: bytes per sector, sectors per cluster, total
rem and free clusters.  E: has 256000 sectors of 2 KB.
md SMALL
md BIG
mount d c/SMALL -size 512,4,1000,500 >NUL
mount e c/BIG -size 2048,64,4000,1000 >NUL
RUK K d
call EL.BAT k-d
echo [%RUK%]>>OUT.TXT
RUK KE d:
call EL.BAT ke-d
RUK K D:\ /W1000
call EL.BAT k-d-w
RUK Q d
call EL.BAT q-d
echo [%RUK%]>>OUT.TXT
RUK QE d /H
call EL.BAT qe-d
echo [%RUK%]>>OUT.TXT
RUK K e
call EL.BAT k-e
echo [%RUK%]>>OUT.TXT
RUK Q e /W4000
call EL.BAT q-e
echo [%RUK%]>>OUT.TXT
RUK K q
call EL.BAT k-q
echo [%RUK%]>>OUT.TXT
rem Drive A is empty: the BIOS's and DOS's answers.
RUK K a:
call EL.BAT k-a
echo [%RUK%]>>OUT.TXT
RUK Q a: /A
call EL.BAT q-a-dos
echo [%RUK%]>>OUT.TXT
