@echo off
rem Never run: RUK X refuses a batch file.
echo HELLO.BAT ran>>OUT.TXT
