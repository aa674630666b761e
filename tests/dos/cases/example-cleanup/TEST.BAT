@echo off
rem CLEANUP.BAT with the answers typed ahead: N keeps the files; x beeps
rem and Y deletes the .TMP and .BAK files but no other.
RUK Z " " /V&r$$>NUL
cls
RUK U "n"
call CLEANUP.BAT WORK
if exist WORK\A.TMP echo no: A.TMP kept>>OUT.TXT
RUK U "xy"
call CLEANUP.BAT WORK
if not exist WORK\A.TMP echo yes: A.TMP gone>>OUT.TXT
if not exist WORK\B.BAK echo yes: B.BAK gone>>OUT.TXT
if exist WORK\KEEP.TXT echo yes: KEEP.TXT kept>>OUT.TXT
call CLEANUP.BAT EMPTY
call CLEANUP.BAT
SCRDUMP OUT.TXT
RUK I
call EL.BAT keys-left
