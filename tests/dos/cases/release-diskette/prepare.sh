#!/bin/bash
# Puts the release's diskette image on drive C:, for TEST.BAT to mount as
# drive A:.  The test's fixture builds the release first and names its
# folder in RUK_RELEASE_DIR.
#
#   prepare.sh DRIVE-FOLDER

set -eu
release=${RUK_RELEASE_DIR:?the release folder is not named: build the target release and run this case through ctest}
images=("$release"/ruk*.img)
[ -f "${images[0]}" ] || { echo "no diskette image in $release" >&2; exit 1; }
cp "${images[0]}" "$1/RUK.IMG"
