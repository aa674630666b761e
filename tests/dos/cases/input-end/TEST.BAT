@echo off
rem ZE with standard input redirected from a file reads its first line; at
rem the end of the file it gives an empty result and exit code 0, as for an
rem empty line, and never waits; a last line without CR is a line.
RUK Z " " /V&r$$>NUL
RUK ZE <LINES.TXT
call EL.BAT first-line
echo [%RUK%]>>OUT.TXT
set RUK=keep
RUK ZE <EMPTY.TXT
call EL.BAT empty
echo [%RUK%]>>OUT.TXT
RUK ZE <LAST.TXT
call EL.BAT no-cr
echo [%RUK%]>>OUT.TXT
