#!/bin/bash
# Files of known sizes, and one with a known date, on drive C:.
#
#   prepare.sh DRIVE-FOLDER

set -eu
drive=$1
for size in 0 1 1024 3000; do
    head -c "$size" /dev/zero >"$drive/F$size.BIN"
done
echo dated >"$drive/DATED.TXT"
touch -d '1999-06-15 13:45:30' "$drive/DATED.TXT"
mkdir "$drive/SUB"
