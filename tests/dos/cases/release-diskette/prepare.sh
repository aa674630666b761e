#!/bin/bash
# Puts the release's diskette image on drive C:, for the shells of DOSBox
# and DOSBox-X to mount as drive A: (TEST.BAT), and beside drive C:'s folder, for boot.sh to put
# into drive B:.  The test's fixture builds the release first and names its
# folder in RUK_RELEASE_DIR.
#
#   prepare.sh DRIVE-FOLDER DOS

set -eu
release=${RUK_RELEASE_DIR:?the release folder is not named: build the target release and run this case through ctest}
images=("$release"/ruk*.img)
[ -f "${images[0]}" ] || { echo "no diskette image in $release" >&2; exit 1; }
case $2 in
    dosbox | 8086 | 80186 | 286)
        cp "${images[0]}" "$1/RUK.IMG" ;;
    *)
        cp "${images[0]}" "$1/../b.img" ;;
esac
