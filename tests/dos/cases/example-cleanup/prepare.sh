#!/bin/bash
# Puts the example CLEANUP.BAT from the examples folder on drive C:, and a folder WORK
# with two files to delete and one to keep.
#
#   prepare.sh DRIVE-FOLDER

set -eu
drive=$1
examples=$(dirname "$0")/../../../../examples
sed 's/\r*$/\r/' "$examples/CLEANUP.BAT" >"$drive/CLEANUP.BAT"
mkdir "$drive/WORK" "$drive/EMPTY"
echo a >"$drive/WORK/A.TMP"
echo b >"$drive/WORK/B.BAK"
echo c >"$drive/WORK/KEEP.TXT"
