@echo off
echo HELLO.BAT ran>>OUT.TXT
