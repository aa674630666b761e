#!/bin/bash
# Drive D:: the folder d beside drive C:'s folder, an empty disk of its own
# under boot.sh, and in DOSBox a drive of given figures (TEST.BAT).
#
#   prepare.sh DRIVE-FOLDER DOS

set -eu
mkdir "$1/../d"
