@echo off
rem LOG.BAT writes two lines into LOGS\yyyymmdd.LOG; check.sh compares the
rem name and the times with the host's clock, and finds no blanks at the
rem lines' ends.  Without a message LOG.BAT shows its usage.
RUK Z " " /V&r$$>NUL
call LOG.BAT Backup finished
call LOG.BAT Disk C: checked
cls
call LOG.BAT
SCRDUMP OUT.TXT
rem Through a variable: SvarCOM does not redirect the command of IF.
set L=missing
if exist LOGS\NUL set L=made
echo LOGS %L%>>OUT.TXT
set L=
echo [%LOGDAY%][%LOGTIME%][%LOGLINE%]>>OUT.TXT
