#!/bin/bash
# Puts the example RUNCHECK.BAT from the examples folder on drive C:.
#
#   prepare.sh DRIVE-FOLDER

set -eu
drive=$1
examples=$(dirname "$0")/../../../../examples
sed 's/\r*$/\r/' "$examples/RUNCHECK.BAT" >"$drive/RUNCHECK.BAT"
