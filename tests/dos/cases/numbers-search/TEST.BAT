@echo off
rem # and #E: the position of the second argument in the quoted argument,
rem or the text beside it.  Each check appends label=ERRORLEVEL, then the
rem value of RUK in brackets.  The first run shows the banner, so it goes
rem to NUL.
RUK Z "" /V->NUL

RUK # "hello world" 'o'
call EL.BAT first
echo [%RUK%]>>OUT.TXT
RUK # "hello world" 'o' /X
call EL.BAT last
echo [%RUK%]>>OUT.TXT
RUK # "hello world" 'o' /W5
call EL.BAT skip
echo [%RUK%]>>OUT.TXT
RUK # "hello world" 'o' /X /W4
call EL.BAT last-skip
echo [%RUK%]>>OUT.TXT
RUK # "hello world" 'o w'
call EL.BAT words
echo [%RUK%]>>OUT.TXT
RUK # "hello world"
call EL.BAT length
echo [%RUK%]>>OUT.TXT
RUK # "Hello" 'h'
call EL.BAT none
echo [%RUK%]>>OUT.TXT
RUK # "abc" 'abcd'
call EL.BAT too-long
echo [%RUK%]>>OUT.TXT
RUK #E "hello world" ' '
call EL.BAT before
echo [%RUK%]>>OUT.TXT
RUK #E "c:\dos\x.bat" '\' /X
call EL.BAT after
echo [%RUK%]>>OUT.TXT
RUK #E "hello world" 'wor' /X
call EL.BAT after-long
echo [%RUK%]>>OUT.TXT
RUK #E "abc" 'a'
call EL.BAT nothing-before
echo [%RUK%]>>OUT.TXT
RUK #E "x = 1" '=' /TR
call EL.BAT trimmed
echo [%RUK%]>>OUT.TXT
