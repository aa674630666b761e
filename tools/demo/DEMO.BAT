@echo off
rem A short tour of RUK, run by demo.sh in DOSBox.
cls
RUK EC "RUK puts its answers into %%RUK%% and ERRORLEVEL:"
RUK Z "hello" /U
echo   RUK Z "hello" /U             gives RUK=%RUK%
RUK Z "&COMSPEC"
echo   RUK Z "&COMSPEC"             gives RUK=%RUK%
RUK R "*" 300 /W300
echo   RUK R "*" 300 /W300          gives RUK=%RUK%
RUK # "hello world" o /X
echo   RUK # "hello world" o /X     gives RUK=%RUK%
RUK HE 14
echo   RUK HE 14                    gives RUK=%RUK% (today)
RUK E
echo   RUK E                        gives RUK=%RUK% bytes of environment left
RUK 7E
echo   RUK 7E                       gives RUK=%RUK% (8086 0, 80186 1, 80286 2, 386 3)
RUK U "y"
RUK C "  A key, typed ahead by RUK U: " yn
if errorlevel 89 echo   RUK C ... yn read the Y that RUK U stored: ERRORLEVEL 89
RUK Z "abcdef" 2 /W3
if errorlevel 3 if not errorlevel 4 echo   RUK Z "abcdef" 2 /W3         gives RUK=%RUK% and ERRORLEVEL 3
RUK EC "Type RUK alone for the three help pages; the manual is RUK.DOC."
SCRDUMP SCREEN.TXT
