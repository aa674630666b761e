#!/bin/bash
# Checks the log file that LOG.BAT wrote: named by the date of its last
# change (so a run at midnight does not fail), with two lines that begin
# with a time of day and end with the message's last word.
#
#   check.sh DRIVE-FOLDER

set -u
folder=$(find "$1" -maxdepth 1 -iname LOGS -print -quit)
[ -n "$folder" ] || { echo "FAIL: no LOGS folder" >&2; exit 1; }
files=("$folder"/*)
[ ${#files[@]} -eq 1 ] || { echo "FAIL: LOGS holds ${#files[@]} files" >&2; exit 1; }
file=${files[0]}
wanted=$(date -r "$file" +%Y%m%d).LOG
[ "$(basename "$file")" = "$wanted" ] || { echo "FAIL: the log is $(basename "$file"), not $wanted" >&2; exit 1; }
tr -d '\r' <"$file" | sed -n 1p | grep -Eq '^[0-2][0-9]:[0-5][0-9]:[0-5][0-9] Backup finished$' ||
    { echo "FAIL: no first line in $(cat -v "$file")" >&2; exit 1; }
tr -d '\r' <"$file" | sed -n 2p | grep -Eq '^[0-2][0-9]:[0-5][0-9]:[0-5][0-9] Disk C: checked$' ||
    { echo "FAIL: no second line in $(cat -v "$file")" >&2; exit 1; }
[ "$(wc -l <"$file")" -eq 2 ] || { echo "FAIL: not two lines" >&2; exit 1; }
