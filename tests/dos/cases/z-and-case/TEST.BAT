@echo off
rem Z: the quoted text, shaped by skip, /X, /W and trimming; the exit
rem code is the final length, or a character code under /W1.
rem Each check appends label=ERRORLEVEL, then the value of RUK in brackets.

RUK Z "hello" /U
call EL.BAT upper
echo [%RUK%]>>OUT.TXT
rem /U turns a blank into FFh; /L lowers and leaves digits alone
RUK Z "a b" /U
call EL.BAT upper-blank
echo [%RUK%]>>OUT.TXT
RUK Z "MiXed 42" /L
call EL.BAT lower
echo [%RUK%]>>OUT.TXT

RUK Z "Hello" 2
call EL.BAT skip
echo [%RUK%]>>OUT.TXT
RUK Z "Hello" 2 /X
call EL.BAT right
echo [%RUK%]>>OUT.TXT
rem under /X a missing count keeps nothing
RUK Z "Hello" /X
call EL.BAT right-none
echo [%RUK%]>>OUT.TXT
RUK Z "Hello" 5
call EL.BAT skip-all
echo [%RUK%]>>OUT.TXT
RUK Z "Hello" 1 /W3
call EL.BAT skip-width
echo [%RUK%]>>OUT.TXT
RUK Z "  Hi  " /TL
call EL.BAT trim-left
echo [%RUK%]>>OUT.TXT
RUK Z "  Hi  " /TR
call EL.BAT trim-right
echo [%RUK%]>>OUT.TXT

rem one character under /W1: its code is the exit code, and /A makes it
rem the value as well, in hexadecimal under /H
RUK Z "Hello" /W1
call EL.BAT code
echo [%RUK%]>>OUT.TXT
RUK Z "Hello" 1 /W1 /A
call EL.BAT code-a
echo [%RUK%]>>OUT.TXT
RUK Z "Hello" 1 /W1 /A /H
call EL.BAT code-ah
echo [%RUK%]>>OUT.TXT
rem without /W1 a single character counts as length 1
RUK Z "A" /A
call EL.BAT one
echo [%RUK%]>>OUT.TXT

rem &NAME copies a variable; names are compared exactly.  PATH and COMSPEC
rem are the shell's own: DOSBox's drive Z:, DOSBox-X's Z: with its seven
rem folders, or the boot diskette A:.
RUK Z "&PATH"
call EL.BAT path
echo [%RUK%]>>OUT.TXT
RUK Z "&COMSPEC"
call EL.BAT comspec
echo [%RUK%]>>OUT.TXT
RUK Z "&COMSPEC" 3 /W7
call EL.BAT comspec-cut
echo [%RUK%]>>OUT.TXT
RUK Z "&comspec"
call EL.BAT lower-name
echo [%RUK%]>>OUT.TXT
RUK Z "&COMSPE"
call EL.BAT prefix-name
echo [%RUK%]>>OUT.TXT
