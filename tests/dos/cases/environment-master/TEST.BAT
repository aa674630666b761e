@echo off
rem /M stores into the primary shell's environment, and E /M /X gives the
rem size of that block, from this batch file and from batch files that
rem COMMAND /C runs one and two levels deep: ZM.BAT stores %1 under /M as
rem %2, EM.BAT stores E /M /X as %1, DEEP.BAT runs its arguments through
rem another COMMAND /C.  A plain store there (Z.BAT) lands in the secondary
rem shell's copy and is gone when that shell ends.  The primary block holds
rem 1088 bytes in DOSBox, 720 in DOSBox-X and 512 on the DOSes that boot
rem (their CONFIG.SYS).  The
rem batch files inside COMMAND /C run one program each, their last line:
rem SvarCOM's COMMAND /C ends a batch file after its first program.  (The
rem quotes are in the batch files: DOSBox's COMMAND /C drops them from its
rem arguments.)
RUK Z " " /V&r$$>NUL
RUK Z "root" /VM0 /M
RUK E /M /X /VCAP0
command /c ZM.BAT one M1
command /c EM.BAT CAP1
command /c Z.BAT lost LOST1
command /c DEEP.BAT ZM.BAT two M2
command /c DEEP.BAT EM.BAT CAP2
command /c DEEP.BAT Z.BAT lost LOST2
echo stored [%M0%] [%M1%] [%M2%]>>OUT.TXT
echo sizes [%CAP0%] [%CAP1%] [%CAP2%]>>OUT.TXT
echo plain [%LOST1%] [%LOST2%]>>OUT.TXT
