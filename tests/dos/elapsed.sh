#!/bin/bash
# Checks, on the host, the time between the files STARTED and ENDED that a
# TEST.BAT wrote around what it timed, for a case's check.sh.
#
#   elapsed.sh DRIVE-FOLDER LOW HIGH WHAT
#
# Passes when LOW <= seconds < HIGH; WHAT names the timed step in the
# messages.

set -u
drive=$1 low=$2 high=$3 what=$4
started=$(stat -c %.3Y "$drive/STARTED") || exit 1
ended=$(stat -c %.3Y "$drive/ENDED") || exit 1
awk -v a="$started" -v b="$ended" -v low="$low" -v high="$high" -v what="$what" 'BEGIN {
    t = b - a
    printf "%s took %.2f s\n", what, t
    exit !(t >= low && t < high)
}' || { echo "FAIL: $what should take from $low to under $high seconds" >&2; exit 1; }
