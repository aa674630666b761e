#!/bin/bash
# Checks what TEST.BAT took from the diskette against the release: RUK.DOC
# as the manual ships it, and RUK.COM as the package's BIN\RUK.COM.
#
#   check.sh DRIVE-FOLDER

set -u
drive=$1
root=$(cd "$(dirname "$0")/../../../.." && pwd)
find_file() { find "$drive" -maxdepth 1 -iname "$1" -print -quit; }
doc=$(find_file RUK.DOC)
program=$(find_file DISK.COM)
[ -n "$doc" ] || { echo "FAIL: SAFECOPY.BAT copied no RUK.DOC" >&2; exit 1; }
[ -n "$program" ] || { echo "FAIL: no RUK.COM came from the diskette" >&2; exit 1; }
sed 's/\r*$/\r/' "$root/doc/RUK.DOC" | cmp -s - "$doc" ||
    { echo "FAIL: the diskette's RUK.DOC is not doc/RUK.DOC" >&2; exit 1; }
unzip -p "$RUK_RELEASE_DIR/ruk.zip" BIN/RUK.COM | cmp -s - "$program" ||
    { echo "FAIL: the diskette's RUK.COM is not the package's BIN/RUK.COM" >&2; exit 1; }
