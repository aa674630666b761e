@echo off
rem K and Q: free space and capacity in kilobytes.
RUK Z " " /V&r$$>NUL
rem C: has about 250 MB free of about 1 GB in DOSBox, 250 MB of about
rem 500 MB in DOSBox-X (run-case.sh mounts it so), under 32 MB on boot.sh's
rem disks; 64 MB steps make that robust.
RUK K c /W65535
call EL.BAT k-c
RUK Q /W65535
call EL.BAT q-c
rem Drives of known figures.  In DOSBox and DOSBox-X, bytes per sector, sectors per
rem cluster, total and free clusters; E: has 256000 sectors of 2 KB.  On
rem the DOSes that boot, D: is boot.sh's empty 32 MB disk (65457 sectors, one a
rem cluster), and there is no E:.
if not "%2"=="dosbox" goto measured
md BIG
mount d d -size 512,4,1000,500 >NUL
mount e c/BIG -size 2048,64,4000,1000 >NUL
:measured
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
rem Drive A: is empty in DOSBox and DOSBox-X (their diskette BIOSes fail
rem the read with 4 and 1) and holds the boot diskette elsewhere, with
rem the files that boot.sh adds: the BIOS's and DOS's answers.  B: is an empty drive on every DOS; there only
rem DOS is asked, since QEMU's BIOS finds an empty drive ready and DOS then
rem asks the user whether to retry.  DOS's answer is its driver's error
rem code: 2 (not ready) in DOSBox and DOSBox-X, 0Ch (general failure) on MS-DOS 4.00, 7
rem (unknown medium) on the FreeDOS kernel.
RUK K a:
call EL.BAT k-a
echo [%RUK%]>>OUT.TXT
RUK Q a: /A
call EL.BAT q-a-dos
echo [%RUK%]>>OUT.TXT
RUK Q b: /A
call EL.BAT q-b-dos
echo [%RUK%]>>OUT.TXT
