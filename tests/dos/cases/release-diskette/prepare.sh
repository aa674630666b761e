#!/bin/bash
# Puts the release's diskette image on drive C:, for DOSBox to mount as
# drive A: (TEST.BAT), and beside drive C:'s folder, for boot.sh to put
# into drive B:.  The test's fixture builds the release first and names its
# folder in RUK_RELEASE_DIR.
#
#   prepare.sh DRIVE-FOLDER DOS

set -eu
release=${RUK_RELEASE_DIR:?the release folder is not named: build the target release and run this case through ctest}
images=("$release"/ruk*.img)
[ -f "${images[0]}" ] || { echo "no diskette image in $release" >&2; exit 1; }
if [ "$2" = dosbox ]; then
    cp "${images[0]}" "$1/RUK.IMG"
else
    cp "${images[0]}" "$1/../b.img"
fi
