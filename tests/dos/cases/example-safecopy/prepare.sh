#!/bin/bash
# Puts the example SAFECOPY.BAT from the examples folder on drive C:, with files of
# 3000, 8000 and 0 bytes to copy.
#
#   prepare.sh DRIVE-FOLDER

set -eu
drive=$1
examples=$(dirname "$0")/../../../../examples
sed 's/\r*$/\r/' "$examples/SAFECOPY.BAT" >"$drive/SAFECOPY.BAT"
head -c 3000 /dev/zero >"$drive/SMALL.BIN"
head -c 8000 /dev/zero >"$drive/BIG.BIN"
: >"$drive/EMPTY.BIN"
mkdir "$drive/TARGET"
