@echo off
rem Trace mode: with RUK? starting with ON, in any case, a delivered run
rem writes "Environment: value" after a store and then "ErrorLevel: N" on
rem standard error.  The screen is dumped after each group of runs.
rem The first run (it shows the banner) happens before trace mode is on.
RUK Z "x" /V-

set RUK?=ON
cls
RUK Z "hello"
RUK Z "hello" /R
rem an empty result only removes the variable: no Environment line
RUK Z ""
rem the ErrorLevel line is always decimal, and /H does not stick to it
RUK Z "Hello" /W1 /A /H
SCRDUMP OUT.TXT

rem /V- and /V@ never look at RUK?, so nothing is traced...
echo -->>OUT.TXT
echo.>OUT2.TXT
cls
RUK Z "hello" /V-
RUK Z "hello" /V@OUT2.TXT
SCRDUMP OUT.TXT
rem ...except for E, which reads the environment anyway
echo -->>OUT.TXT
cls
RUK E /V-
SCRDUMP OUT.TXT

echo -->>OUT.TXT
set RUK?=only
cls
RUK Z "lower"
set RUK?=OFF
RUK Z "off"
set RUK?=O
RUK Z "o"
SCRDUMP OUT.TXT
