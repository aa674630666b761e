@echo off
rem The memory witness: RUK changes nothing outside the environment block
rem it stores into.  WITNESS writes a digest of the machine (the memory
rem control block chain, every program prefix and environment block, the
rem interrupt vectors, the BIOS data) before and after a batch of RUK runs
rem of every command family, with the switches that touch memory; WITNESS
rem /C then names every item that differs, and the case expects none.
rem
rem The block RUK stores into is the environment of the shell that runs
rem this batch file, the primary one: /M stores there as well, from here
rem and from COMMAND /C.  After the runs SET shows that block's strings;
rem then every variable the runs made is removed, the run counter last,
rem so that the block holds the strings it held before RUK first ran and
rem WITNESS compares them too (only the block's free part, where RUK's
rem stores have written, is left out).  The two WITNESS runs, by the same
rem command line from the same batch file, find their own environment
rem copy and program block at the same places; D.TXT is renamed in
rem between.  KEYLATER stays resident from before the first digest, and
rem the later KEYLATERs hand it their keys.
KEYLATER
cls
WITNESS D.TXT
ren D.TXT BEFORE.TXT

rem Text: stores, a cut, a search, arithmetic, removals, keys typed ahead
rem for a line read, a line from standard input, trace mode, /V@.
RUK Z "abc" /U
set W1=hello world
RUK Z "&W1" 6 /VW2
RUK # "hello" 'l' /VH1
RUK R "*" 6 /W7 /VAR
RUK Z "gone" /VQ
RUK Z "" /VQ
RUK Z "gone too" /VQ2
RUK Z /VQ2
RUK U "joe" 13
RUK S "Name? " /VS
RUK ZE /VL<LINE.TXT
set RUK?=ON
RUK Z "traced" /VT
set RUK?=
echo first>V.TXT
RUK Z "more" /V@V.TXT

rem Time, screen, disk and system: results that are the same on every DOS
rem are stored, the others not.
RUK H /V-
RUK H 16 /V-
RUK B 7 /V-
RUK V /V-
RUK VC /X /V-
RUK BR /V-
RUK F LINE.TXT /A /VFS
RUK FP LINE.TXT /VFP
RUK K /V-
RUK Q /V-
RUK L /V-
RUK Y /VY
RUK M /V-
RUK M /X /V-
RUK D /V-
RUK 4 /V-
RUK 4E /V-
RUK DV /V-
RUK 7 /V-
RUK 7E /V-
RUK A /V-
RUK AE /V-
RUK P /V-
RUK W x /V-

rem X runs CHILD.COM (return code 3) and a program that is not there,
rem whose empty result stores nothing; XE names RUK itself.
RUK X "CHILD.COM" 'a b' /VX
RUK X "NONE.COM" /VXN
RUK XE /VXE

rem E, and /M from here and from COMMAND /C, which runs RUK itself (R
rem needs no quotes, which DOSBox's COMMAND /C drops; SvarCOM's COMMAND /C
rem of a batch file leaves a block of the secondary shell behind).  A
rem plain store there lands in the secondary shell's copy, gone when it
rem ends.  The sizes differ by DOS, so they are removed before SET.
RUK E /VEF
RUK E /M /X /VEM
RUK Z "root" /VM0 /M
command /c RUK R 1 /W2 /VM1 /M
command /c RUK E /M /X /VCAP1
command /c RUK R 1 /W3 /VLOST1

rem Prompts whose keys KEYLATER types later (the help pager and T flush
rem the keys typed ahead; the key 0 is Ctrl-Break, $2E03 Ctrl-C): the help
rem pager ended by Esc; T by Enter; C /C /W with a Ctrl-C and y (where the
rem FreeDOS kernel, BREAK being on, takes the Ctrl-C itself at RUK's next
rem call, and RUK's Ctrl-C exit lets it go on; elsewhere RUK refuses the
rem key 3); C /C /W with a Ctrl-Break (a time-out: no result), whose key 0
rem stays in the buffer; C /C, which refuses that key and a Ctrl-Break of
rem its own and takes y.
KEYLATER 36 $011B
RUK
KEYLATER 36 $1C0D
RUK T "NOTICE.TXT" } /VTK
KEYLATER 36 $2E03 18 $1579
RUK C "Wait " yn /W9 /C /VC5
KEYLATER 36 0
RUK C "Wait " /W9 /C /VC2
KEYLATER 36 0 18 $1579
RUK C "Go on? " yn /C /VC1
rem Ctrl-Break handed to DOS: it ends RUK and the shell asks whether to
rem end the batch file (N), but for SvarCOM, which goes on without asking,
rem and DOSBox 0.74, which takes no break from the keyboard: there RUK
rem refuses the key 0 and takes the N (C3).
if "%1"=="svarcom" goto quietbreak
KEYLATER 36 0 18 $316E
RUK C "Break? " yn /VC3
goto broken
:quietbreak
KEYLATER 36 0
RUK C "Break? " yn /VC3
:broken

rem U types ahead, UE switches the locks off and puts them back.
RUK U "k"
RUK C /VC4
RUK UE /VLK
RUK UE /W%LK% /V-
rem the run counter at 40h or beyond starts again at the next run
RUK Z "@" /V&r$$
RUK Z "x" /V-

rem Stores at the end of the block.  Copies of PV pad it until E finds
rem fewer than 108 bytes free (the pads are PX, PXX, ..., RUK stores and
rem removes them: 4DOS reads the %= of "set P%N%=" as its escape
rem character); then F is what is free less 15, F1 one more.  G takes F
rem characters of LONG: with F and F1 two digits long in the block, that
rem fills it to the last byte a store may use (E then finds 1 byte free);
rem G removed, F1 characters do not fit.  4DOS writes each external
rem command's line into CMDLINE, where the line of Z is 13 characters
rem longer than that of E: there F is 13 less.
set LONG=0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789
set PV=ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ
set N=
:pad
RUK E /VF
if not errorlevel 108 goto padded
set N=%N%x
RUK Z "&PV" /VP%N%
goto pad
:padded
set K=15
if "%1"=="4dos" set K=28
RUK E /VF
RUK R "-" %F% /W%K% /VF
RUK R "+" %F% /W1 /VF1
RUK Z "&LONG" /W%F% /VG
RUK E /V-
call EL.BAT edge-free
RUK Z "" /VG
RUK Z "&LONG" /W%F1% /VG
call EL.BAT too-long
:unpad
RUK Z "" /VP%N%
RUK Z "&N" 1 /VN
if not "%N%"=="" goto unpad
set LONG=
set PV=
set F=
set F1=
set K=
set EF=
set EM=
set CAP1=

RUK Z " " /V&r$$>NUL
set>>OUT.TXT
rem (DOSBox's shell has no FOR)
set RUK=
set W1=
set W2=
set H1=
set AR=
set S=
set L=
set T=
set FS=
set FP=
set Y=
set X=
set XE=
set M0=
set M1=
set TK=
set C1=
set C3=
set C4=
set LK=
set C5=
RUK Z "" /V&r$$>NUL
rem The second digest.  What differs by DOS: the shells' own strings in
rem SET (COMSPEC, PATH, DOSBox-X's PROMPT, 4DOS's CMDLINE, SvarCOM's
rem COMSPEC put last); on 4DOS the block's last byte that a store may use
rem is 13 bytes further off when E runs (CMDLINE); and FreeCOM, whose
rem secondary shell (COMMAND /C) points interrupt 0 at its own handler and
rem leaves it there when it ends, in the memory it ran in, so that on
rem FreeDOS the witness names that vector (COMMAND /C CHILD.COM alone does
rem it too).  Where the last secondary shell ran follows from the memory
rem below it: KEYLATER's 1 KB and the length of this block's strings then.
cls
WITNESS D.TXT
WITNESS /C BEFORE.TXT D.TXT>>OUT.TXT
call EL.BAT witness
