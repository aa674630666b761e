#!/bin/bash
# Puts the example NOTICE.BAT from the examples folder on drive C:, with a notice of
# exactly 80 bytes (one frame of the marquee) and one too short for it.
#
#   prepare.sh DRIVE-FOLDER

set -eu
drive=$1
examples=$(dirname "$0")/../../../../examples
sed 's/\r*$/\r/' "$examples/NOTICE.BAT" >"$drive/NOTICE.BAT"
printf '%-80s' '*** The office closes at 17:00 today. Please save your work and log off. ***' >"$drive/NOTICE.TXT"
printf 'Backup tonight at 20:00.\r\n' >"$drive/SHORT.TXT"
