#!/bin/bash
# Checks, on the host, what TEST.BAT wrote to CLOCK.TXT against the host's
# clock, whose local time DOSBox takes at its start.  The moment is that of
# the file's last change, so a test run at midnight does not fail.
#
#   check.sh DRIVE-FOLDER DOS

set -u
file=$(find "$1" -maxdepth 1 -iname CLOCK.TXT -print -quit)
[ -n "$file" ] || { echo "FAIL: no CLOCK.TXT" >&2; exit 1; }
value() { tr -d '\r' <"$file" | sed -n "s/^$1=//p"; }
at=$(date -r "$file" +%s)
Y=$(date -d @"$at" +%Y); m=$(date -d @"$at" +%m); d=$(date -d @"$at" +%d)
w=$(date -d @"$at" +%w); H=$(date -d @"$at" +%-H)
status=0
expect() {  # label, wanted
    local got
    got=$(value "$1")
    if [ "$got" != "$2" ]; then
        echo "FAIL: $1 is '$got', not '$2'" >&2
        status=1
    fi
}
# DOSBox-X's own DOS separates the date's parts with "/", the others
# with "-".
sep=-
case ${2:-} in 8086 | 80186 | 286) sep=/ ;; esac
expect date "${m/#0/ }$sep$d$sep$Y"
expect date-zero "$m$sep$d$sep$Y"
expect year "$Y"
expect year-code $((Y - 1900))
expect weekday "$w"
expect day $((10#$d))
packed=$(((Y - 1980) << 9 | 10#$m << 5 | 10#$d))
expect packed "$packed"
expect packed-code $((10#$d))
# The time: its layout, and the hour of the host's clock (or the one
# before it, for a run at the turn of the hour).
compact=$(value compact)
[[ $compact =~ ^$m$d$Y\ ([0-9]{2})[0-5][0-9][0-5][0-9]$ ]] || { echo "FAIL: compact is '$compact'" >&2; status=1; }
time=$(value time)
if [[ $time =~ ^At\ ([\ 1-2][0-9]):[0-5][0-9]:[0-5][0-9]$ ]]; then
    hour=$((10#${BASH_REMATCH[1]// /}))
    if [ "$hour" != "$H" ] && [ "$hour" != $(((H + 23) % 24)) ]; then
        echo "FAIL: the hour $hour is not the host's $H" >&2
        status=1
    fi
else
    echo "FAIL: time is '$time'" >&2
    status=1
fi
exit $status
