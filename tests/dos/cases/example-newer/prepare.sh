#!/bin/bash
# Puts the example NEWER.BAT from the examples folder on drive C:, and files whose
# dates differ by a day, by minutes and by two seconds.
#
#   prepare.sh DRIVE-FOLDER

set -eu
drive=$1
examples=$(dirname "$0")/../../../../examples
sed 's/\r*$/\r/' "$examples/NEWER.BAT" >"$drive/NEWER.BAT"
stamp() { echo "$1" >"$drive/$1"; touch -d "$2" "$drive/$1"; }
stamp OLD.TXT '1999-06-15 13:45:30'
stamp TWIN.TXT '1999-06-15 13:45:30'
stamp SECS.TXT '1999-06-15 13:45:32'
stamp LATER.TXT '1999-06-15 14:00:00'
stamp EARLY.TXT '1999-06-15 09:05:00'
stamp NEXTDAY.TXT '1999-06-16 08:00:00'
