#!/usr/bin/env bash
# Builds the release of RUK: a package in the FreeDOS layout and a 1.44 MB
# diskette image, from the DOS program and the files that git tracks.
#
#   tools/release.sh RUK.COM VERSION OUTPUT-FOLDER
#
# OUTPUT-FOLDER/ruk.zip, named as FreeDOS names a package by its LSM file,
# with 8.3 names only (zip -9 -k):
#   APPINFO/RUK.LSM          the package's description
#   BIN/RUK.COM              the program
#   DOC/RUK/                 RUK.DOC, RUK28NEW.DOC, LICENSE.TXT and
#                            EXAMPLES/*.BAT
#   SOURCE/RUK/SOURCES.ZIP   the source: every file that git tracks, under
#                            its own name
# OUTPUT-FOLDER/rukNN.img (NN: the version without its dot), a FAT12
# diskette labelled RUKNN:
#   RUK.COM, RUK.DOC, RUK28NEW.DOC, LICENSE.TXT, RUK.LSM, README.TXT and
#   EXAMPLES\*.BAT
#
# The texts for DOS get CR LF line ends.  Every file carries the time of
# the last commit and the zips list their files in a fixed order, so that
# the same commit gives the same zip.  The LSM names RUK_PRIMARY_SITE as
# the package's Primary-site when it is set, and no site otherwise.
set -euo pipefail

if [ $# -ne 3 ]; then
    echo "usage: $0 RUK.COM VERSION OUTPUT-FOLDER" >&2
    exit 2
fi
program=$1
version=$2
out=$3
root=$(cd "$(dirname "$0")/.." && pwd)

fail() {
    echo "release: $*" >&2
    exit 1
}

for tool in git zip mformat mcopy mmd; do
    command -v $tool >/dev/null || fail "$tool is missing (tools/install-deps.sh installs it)"
done
[ -f "$program" ] || fail "no program $program"
git -C "$root" rev-parse --git-dir >/dev/null 2>&1 || fail "$root is not a git checkout"
bash "$root/tools/check-docs.sh" "$root" || fail "the documents or the examples are not fit to ship"

# Where the package is published, if anywhere: RUK_PRIMARY_SITE names it.
site=${RUK_PRIMARY_SITE:-}

short=${version//./}
name=ruk$short
stamp=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
# DOS keeps local times; the release keeps them in UTC, whatever the
# machine's zone, and mtools dates what it makes (the folder, the volume)
# by SOURCE_DATE_EPOCH.
export TZ=UTC SOURCE_DATE_EPOCH=$stamp
day=$(date -d "@$stamp" +%Y-%m-%d)

mkdir -p "$out"
out=$(cd "$out" && pwd)
stage=$out/stage
rm -rf "$stage" "$out/ruk.zip" "$out/$name.img"
mkdir -p "$stage"

# A text for DOS: CR LF line ends whatever the checkout did.
dos_text() {
    sed 's/\r*$/\r/' "$1" >"$2"
}

pkg=$stage/package
mkdir -p "$pkg/APPINFO" "$pkg/BIN" "$pkg/DOC/RUK/EXAMPLES" "$pkg/SOURCE/RUK"
cp "$program" "$pkg/BIN/RUK.COM"
dos_text "$root/doc/RUK.DOC" "$pkg/DOC/RUK/RUK.DOC"
dos_text "$root/doc/RUK${short}NEW.DOC" "$pkg/DOC/RUK/RUK${short}NEW.DOC"
dos_text "$root/LICENSE" "$pkg/DOC/RUK/LICENSE.TXT"
for example in "$root"/examples/*.BAT; do
    dos_text "$example" "$pkg/DOC/RUK/EXAMPLES/$(basename "$example")"
done

# The source as git tracks it, from the working tree, in a zip of its own
# that keeps the names as they are.
source=$stage/source
git -C "$root" ls-files -z | while IFS= read -r -d '' file; do
    [ -f "$root/$file" ] || continue
    mkdir -p "$source/$(dirname "$file")"
    cp -p "$root/$file" "$source/$file"
done
find "$source" -exec touch -h -d "@$stamp" {} +
(
    cd "$source"
    find . -type f | sed 's|^\./||' | LC_ALL=C sort | zip -9 -X -q -@ "$pkg/SOURCE/RUK/SOURCES.ZIP"
)

# The Linux Software Map entry that FreeDOS's package tools read.
{
    echo "Begin3"
    echo "Title:          RUK"
    echo "Version:        $version"
    echo "Entered-date:   $day"
    echo "Description:    A batch-file utility: keys, text, dates, files, disks, programs"
    echo "Keywords:       batch, errorlevel, environment, menu, input, date, disk"
    echo "Author:         The RUK developers"
    echo "Maintained-by:  The RUK developers"
    [ -z "$site" ] || echo "Primary-site:   $site"
    echo "Platforms:      DOS (MS-DOS, FreeDOS, DOSBox), 386 or later"
    echo "Copying-policy: MIT"
    echo "End"
} | sed 's/$/\r/' >"$pkg/APPINFO/RUK.LSM"

find "$pkg" -exec touch -h -d "@$stamp" {} +
(
    cd "$pkg"
    find APPINFO BIN DOC SOURCE | LC_ALL=C sort | zip -9 -k -X -q -@ "$out/ruk.zip"
)

# The diskette: the program, the documents, the package's description, a
# short README.TXT and the examples.
disk=$stage/diskette
mkdir -p "$disk/EXAMPLES"
top=(RUK.COM RUK.DOC "RUK${short}NEW.DOC" LICENSE.TXT RUK.LSM README.TXT)
cp "$pkg/BIN/RUK.COM" "$pkg/DOC/RUK/RUK.DOC" "$pkg/DOC/RUK/RUK${short}NEW.DOC" "$pkg/DOC/RUK/LICENSE.TXT" \
    "$pkg/APPINFO/RUK.LSM" "$disk/"
dos_text "$root/doc/README.TXT" "$disk/README.TXT"
cp "$pkg"/DOC/RUK/EXAMPLES/*.BAT "$disk/EXAMPLES/"
find "$disk" -exec touch -h -d "@$stamp" {} +
image=$out/$name.img
export MTOOLS_SKIP_CHECK=1
mformat -f 1440 -C -i "$image" -v "RUK$short" -N "$(printf '%08X' "$stamp")" ::
mcopy -i "$image" -m "${top[@]/#/$disk/}" ::/
mmd -i "$image" ::/EXAMPLES
mcopy -i "$image" -m "$disk"/EXAMPLES/*.BAT ::/EXAMPLES/

rm -rf "$stage"
echo "release: $out/ruk.zip ($(stat -c %s "$out/ruk.zip") bytes)"
echo "release: $out/$name.img ($(stat -c %s "$image") bytes)"
