#!/bin/bash
# A read-only file D:\LOCKED.TXT: the folder d beside drive C:'s folder
# holds it.  boot.sh gives a file that the host cannot write the read-only
# attribute on its disk; DOSBox cannot mark a file so, and mounts the
# folder as a CD-ROM drive in TEST.BAT.
#
#   prepare.sh DRIVE-FOLDER DOS

set -eu
mkdir "$1/../d"
printf 'locked\r\n' >"$1/../d/LOCKED.TXT"
chmod a-w "$1/../d/LOCKED.TXT"
