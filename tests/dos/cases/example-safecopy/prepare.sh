#!/bin/bash
# Puts the example SAFECOPY.BAT from the examples folder on drive C:, with files of
# 3000, 8000 and 0 bytes to copy.  Under boot.sh a 360 KB diskette with 5 KB
# free goes into drive B:; DOSBox mounts a drive D: of its own (TEST.BAT).
#
#   prepare.sh DRIVE-FOLDER DOS

set -eu
drive=$1
examples=$(dirname "$0")/../../../../examples
sed 's/\r*$/\r/' "$examples/SAFECOPY.BAT" >"$drive/SAFECOPY.BAT"
head -c 3000 /dev/zero >"$drive/SMALL.BIN"
head -c 8000 /dev/zero >"$drive/BIG.BIN"
: >"$drive/EMPTY.BIN"
mkdir "$drive/TARGET"
[ "$2" != dosbox ] || exit 0
export MTOOLS_SKIP_CHECK=1
mformat -C -f 360 -i "$drive/../b.img" -v TARGET ::
# 354 clusters of 1 KB; the filler takes all but five.
head -c $((349 * 1024)) /dev/zero >"$drive/../FILLER"
mcopy -i "$drive/../b.img" "$drive/../FILLER" ::/FILLER
rm "$drive/../FILLER"
