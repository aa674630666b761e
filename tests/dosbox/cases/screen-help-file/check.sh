#!/bin/bash
# Checks, on the host, how long the help of TEST.BAT took with no key:
# three prompts of 15 seconds each, in whole clock seconds (14 to 15 each),
# with a margin above for the file writes on a busy machine.
#
#   check.sh DRIVE-FOLDER

set -u
drive=$1
started=$(stat -c %.3Y "$drive/STARTED") || exit 1
ended=$(stat -c %.3Y "$drive/ENDED") || exit 1
awk -v a="$started" -v b="$ended" 'BEGIN {
    t = b - a
    printf "the help took %.2f s\n", t
    exit !(t >= 42.0 && t < 47.5)
}' || { echo "FAIL: three prompts should take between 42 and 45 seconds" >&2; exit 1; }
