@echo off
rem CLEANUP.BAT with the answers typed ahead: N keeps the files; x beeps
rem and Y deletes the .TMP and .BAK files but no other.  What is left is
rem noted through variables: SvarCOM does not redirect the command of IF.
rem 4DOS's DEL names each file it deletes.
RUK Z " " /V&r$$>NUL
cls
RUK U "n"
call CLEANUP.BAT WORK
set A=gone
if exist WORK\A.TMP set A=kept
echo no: A.TMP %A%>>OUT.TXT
RUK U "xy"
call CLEANUP.BAT WORK
set A=gone
if exist WORK\A.TMP set A=kept
set B=gone
if exist WORK\B.BAK set B=kept
set K=gone
if exist WORK\KEEP.TXT set K=kept
echo yes: A.TMP %A%, B.BAK %B%, KEEP.TXT %K%>>OUT.TXT
call CLEANUP.BAT EMPTY
call CLEANUP.BAT
SCRDUMP OUT.TXT
RUK I
call EL.BAT keys-left
