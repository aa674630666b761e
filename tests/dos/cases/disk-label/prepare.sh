#!/bin/bash
# Drive D:, labelled MYDISK: the folder d beside drive C:'s folder, which
# boot.sh makes a disk of its own and DOSBox mounts in TEST.BAT.
#
#   prepare.sh DRIVE-FOLDER DOS

set -eu
mkdir "$1/../d"
echo MYDISK >"$1/../d.label"
