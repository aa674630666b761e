#!/bin/bash
# The real wait of TEST.BAT: CLOCK read the DOS clock just before RUK C /W2
# and after it.  Whole clock seconds make a wait of 2 seconds last between
# 1 and 2 seconds; the margin above covers loading the programs on a busy
# machine.  FreeDOS on an 8 MHz 8086 spends some 1.5 s more on loading RUK
# and CLOCK and on EL.BAT's lines (measured: 3.46 to 3.57 s in all).
#
#   check.sh DRIVE-FOLDER DOS

high=3.5
[ "${2:-}" = freedos-8086 ] && high=4.5
exec bash "$(dirname "$0")/../../elapsed.sh" "$1" 1.0 "$high" "the wait of C /W2"
