#!/bin/bash
# Checks, on the host, the time between the readings "started" and "ended"
# of the DOS clock that a TEST.BAT took with CLOCK.COM around what it timed
# (CLOCK started, CLOCK ended: lines of BENCH.TXT), for a case's check.sh.
#
#   elapsed.sh DRIVE-FOLDER LOW HIGH WHAT
#
# Passes when LOW <= seconds < HIGH; WHAT names the timed step in the
# messages.  The clock counts timer ticks, 18.2 a second.

set -u
drive=$1 low=$2 high=$3 what=$4
file=$(find "$drive" -maxdepth 1 -iname BENCH.TXT -print -quit)
[ -n "$file" ] || { echo "FAIL: no BENCH.TXT: CLOCK.COM took no readings" >&2; exit 1; }
reading() { tr -d '\r' <"$file" | sed -n "s/^$1=\([0-9]*\) .*/\1/p" | head -n 1; }
started=$(reading started)
ended=$(reading ended)
[ -n "$started" ] && [ -n "$ended" ] || { echo "FAIL: BENCH.TXT lacks the readings started and ended" >&2; exit 1; }
awk -v a="$started" -v b="$ended" -v low="$low" -v high="$high" -v what="$what" 'BEGIN {
    ticks = b - a
    if (ticks < 0) ticks += 1573040  # the count starts again at midnight
    t = ticks * 65536 / 1193182
    printf "%s took %.2f s\n", what, t
    exit !(t >= low && t < high)
}' || { echo "FAIL: $what should take from $low to under $high seconds" >&2; exit 1; }
