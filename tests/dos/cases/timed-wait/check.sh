#!/bin/bash
# The real wait of TEST.BAT: STARTED and ENDED were written just before and
# just after RUK C /W2.  Whole clock seconds make a wait of 2 seconds last
# between 1 and 2 seconds; the margin above covers the two file writes on a
# busy machine.
#
#   check.sh DRIVE-FOLDER

exec bash "$(dirname "$0")/../../elapsed.sh" "$1" 1.0 3.5 "the wait of C /W2"
