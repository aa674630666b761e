@echo off
rem A short tour of RUK, run by demo.sh in DOSBox.
cls
RUK EC "RUK puts answers into %%RUK%% and ERRORLEVEL:"
RUK Z "hello" /U
echo   RUK Z "hello" /U             gives RUK=%RUK%
RUK Z "&COMSPEC"
echo   RUK Z "&COMSPEC"             gives RUK=%RUK%
RUK Z "&PATH" 0 /W2
echo   RUK Z "&PATH" 0 /W2          gives RUK=%RUK%
RUK E
echo   RUK E                        gives RUK=%RUK% bytes of environment left
RUK Z "demo" /Vdemo
echo   RUK Z "demo" /Vdemo          gives DEMO=%DEMO%
RUK Z "abcdef" 2 /W3
if errorlevel 3 if not errorlevel 4 echo   RUK Z "abcdef" 2 /W3         gives RUK=%RUK% and ERRORLEVEL 3
RUK EC "That is all for now."
SCRDUMP SCREEN.TXT
