#!/bin/bash
# Puts the example MENU.BAT from the examples folder on drive C:, with copies of
# CHILD.COM as the programs it starts: EDIT.COM and CHKDSK.COM note their
# command tails in CHILD.TXT.
#
#   prepare.sh DRIVE-FOLDER

set -eu
drive=$1
examples=$(dirname "$0")/../../../../examples
sed 's/\r*$/\r/' "$examples/MENU.BAT" >"$drive/MENU.BAT"
cp "$drive/CHILD.COM" "$drive/EDIT.COM"
cp "$drive/CHILD.COM" "$drive/CHKDSK.COM"
