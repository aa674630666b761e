@echo off
rem A batch file run by a secondary shell (COMMAND /C) gets a copy of the
rem environment in a small block of its own; RUK writes into that copy,
rem and under /M into the first shell's.
RUK Z "outer"
command /c INNER.BAT %1
echo root after INNER.BAT: [%RUK%]>>OUT.TXT
set>>OUT.TXT
