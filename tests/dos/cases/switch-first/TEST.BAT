@echo off
rem A command tail whose first word is a switch holds no command: RUK /S2
rem only sounds and RUK /S3 /W2 too, with exit code 0, no help and no
rem wait, leaving RUK alone.  The keys typed ahead stay for IE to find; a
rem run that took S2 or S3 for its command letters would read them as a
rem line.
RUK Z " " /V&r$$>NUL
RUK U "abc" 13
set RUK=keep
cls
RUK /S2
call EL.BAT s2
echo [%RUK%]>>OUT.TXT
RUK /S3 /W2
call EL.BAT s3-w2
echo [%RUK%]>>OUT.TXT
SCRDUMP OUT.TXT
RUK IE
call EL.BAT key-left
RUK IE /B
call EL.BAT flushed
