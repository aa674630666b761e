#!/bin/bash
# Input files: two lines, nothing at all, and one line without its CR LF.
#
#   prepare.sh DRIVE-FOLDER DOS

set -eu
printf 'first\r\nsecond\r\n' >"$1/LINES.TXT"
: >"$1/EMPTY.TXT"
printf 'abc' >"$1/LAST.TXT"
