#!/bin/bash
# The banner shows on the first run and then on every sixteenth: 1003 runs
# (two before the loop, ten in each of its hundred rounds, and the last)
# show it 63 times.  (expected.txt holds the counter: ten runs after the
# last banner it stands at ":", the tenth character after "0".)
#
#   check.sh DRIVE-FOLDER

set -u
drive=$1
banners=$(grep -c "RUK Version 2.8" "$drive/B.TXT")
echo "banners: $banners"
[ "$banners" -eq 63 ] || { echo "FAIL: expected 63 banners" >&2; exit 1; }
