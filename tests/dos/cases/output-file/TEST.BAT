@echo off
rem /V@FILE appends the result to a file that exists, byte for byte,
rem and never creates one.  RUK itself must stay as it was.
set RUK=before
echo first>OUT2.TXT

RUK Z "abc" /V@out2.txt
call EL.BAT append
rem under /U the blank becomes FFh in the file as well
RUK Z "d e" /U /V@OUT2.TXT
call EL.BAT append-upper
rem an empty result leaves the file alone, even one that does not exist,
rem and says nothing
cls
RUK Z "abc" 3 /V@OUT2.TXT
call EL.BAT empty
RUK Z "abc" 3 /V@NONE.TXT
call EL.BAT empty-absent
SCRDUMP OUT.TXT
echo OUT2.TXT:>>OUT.TXT
type OUT2.TXT>>OUT.TXT
echo ]>>OUT.TXT

cls
RUK Z "abc" /V@NONE.TXT
call EL.BAT absent
SCRDUMP OUT.TXT
if not exist NONE.TXT goto locked
echo NONE.TXT was created>>OUT.TXT

rem a read-only file (prepare.sh): in DOSBox and DOSBox-X one on a CD-ROM drive
:locked
if "%2"=="dosbox" mount d d -t cdrom >NUL
cls
RUK Z "abc" /V@D:\LOCKED.TXT
call EL.BAT read-only
SCRDUMP OUT.TXT
type D:\LOCKED.TXT>>OUT.TXT
echo [%RUK%]>>OUT.TXT
