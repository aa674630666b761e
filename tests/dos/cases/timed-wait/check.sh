#!/bin/bash
# The real wait of TEST.BAT: CLOCK read the DOS clock just before RUK C /W2
# and after it.  Whole clock seconds make a wait of 2 seconds last between
# 1 and 2 seconds; the margin above covers loading the programs on a busy
# machine.
#
#   check.sh DRIVE-FOLDER DOS

exec bash "$(dirname "$0")/../../elapsed.sh" "$1" 1.0 3.5 "the wait of C /W2"
