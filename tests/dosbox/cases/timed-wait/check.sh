#!/bin/bash
# Checks, on the host, how long the real wait of TEST.BAT took: the files
# STARTED and ENDED were written just before and just after RUK C /W2.
# Whole clock seconds make a wait of 2 seconds last between 1 and 2
# seconds; the margin above covers the two file writes on a busy machine.
#
#   check.sh DRIVE-FOLDER

set -u
drive=$1
started=$(stat -c %.3Y "$drive/STARTED") || exit 1
ended=$(stat -c %.3Y "$drive/ENDED") || exit 1
awk -v a="$started" -v b="$ended" 'BEGIN {
    t = b - a
    printf "the wait took %.2f s\n", t
    exit !(t >= 1.0 && t < 3.5)
}' || { echo "FAIL: C /W2 should wait between 1 and 2 seconds" >&2; exit 1; }
