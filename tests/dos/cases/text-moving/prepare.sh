#!/bin/bash
# A file one byte too short for the marquee, an empty one and a folder.
#
#   prepare.sh DRIVE-FOLDER

set -eu
head -c 79 /dev/zero | tr "\\0" x >"$1/SHORT.TXT"
: >"$1/EMPTY.TXT"
mkdir "$1/SUB"
