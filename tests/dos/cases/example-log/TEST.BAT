@echo off
rem LOG.BAT writes two lines into LOGS\yyyymmdd.LOG; check.sh compares the
rem name and the times with the host's clock.
RUK Z " " /V&r$$>NUL
call LOG.BAT Backup finished
call LOG.BAT Disk C: checked
if exist LOGS\NUL echo LOGS made>>OUT.TXT
echo [%LOGDAY%][%LOGTIME%]>>OUT.TXT
