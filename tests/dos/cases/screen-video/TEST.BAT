@echo off
rem V, VE and VC hand back the old video mode, border colour and cursor
rem shape (under /X the cursor position) and set a new one; BR does the
rem same for the Ctrl-Break flag.  Each check appends label=ERRORLEVEL,
rem then the value of RUK in brackets.  The first run shows the banner, so
rem it goes to NUL; it also sets the run counter to a blank, which keeps the
rem next 31 runs quiet.
RUK Z " " /V&r$$>NUL
cls
rem V 19 sets mode 13h; only the first two digits count: V 134 sets mode 13
rem (0Dh)
RUK V
call EL.BAT mode
echo [%RUK%]>>OUT.TXT
RUK V 19
call EL.BAT set-13h
RUK V
call EL.BAT mode-13h
echo [%RUK%]>>OUT.TXT
RUK V 134
RUK V
call EL.BAT mode-0dh
RUK V 3
call EL.BAT back-from-0dh
RUK V /H
call EL.BAT mode-hex
echo [%RUK%]>>OUT.TXT
rem an argument that is not one or two digits is refused
cls
RUK V x
call EL.BAT v-x
SCRDUMP OUT.TXT
rem VE: the border colour
RUK VE 1
call EL.BAT set-border
echo [%RUK%]>>OUT.TXT
RUK VE 0
call EL.BAT border
echo [%RUK%]>>OUT.TXT
rem VC: the cursor of mode 3 has lines 6 to 7: 0607h, exit code 67h; VC 0
rem changes nothing; VC $0A05 /X puts the cursor at row 10, column 5
RUK VC
call EL.BAT shape
echo [%RUK%]>>OUT.TXT
RUK VC 0
RUK VC $0D0E /H
call EL.BAT shape-hex
echo [%RUK%]>>OUT.TXT
RUK VC 1543
call EL.BAT shape-set
echo [%RUK%]>>OUT.TXT
RUK VC $0A05 /X
RUK VC /X
call EL.BAT position
echo [%RUK%]>>OUT.TXT
rem BR: the Ctrl-Break flag, off as DOSBox, DOSBox-X and MS-DOS 4.00 start,
rem on as the FreeDOS kernel does
RUK BR 1
call EL.BAT break-on
echo [%RUK%]>>OUT.TXT
RUK BR 0
call EL.BAT break-off
echo [%RUK%]>>OUT.TXT
RUK BR
call EL.BAT break
echo [%RUK%]>>OUT.TXT
