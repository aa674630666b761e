#!/usr/bin/env bash
# Checks the release that tools/release.sh made, as a FreeDOS packager and
# a DOS user would find it: every name in ruk.zip and on the diskette
# image is a DOS 8.3 name in capitals, no two names differ only in case,
# each holds exactly the files it should (the same files where both hold
# one), SOURCE/RUK/SOURCES.ZIP holds every file that git tracks, and the
# LSM entry is complete and names a Primary-site only when
# RUK_PRIMARY_SITE gives one.
#
#   tools/check-package.sh RELEASE-FOLDER
set -u
root=$(cd "$(dirname "$0")/.." && pwd)

# A failure is noted in a file, as some checks run in a pipeline's
# subshell.
fail() {
    echo "check-package: $*" >&2
    : >"$work/failed"
}

[ $# -eq 1 ] || { echo "usage: $0 RELEASE-FOLDER" >&2; exit 2; }
release=$1
zip=$release/ruk.zip
images=("$release"/ruk*.img)
image=${images[0]}
[ -f "$zip" ] || { echo "check-package: no $zip" >&2; exit 1; }
[ -f "$image" ] || { echo "check-package: no diskette image in $release" >&2; exit 1; }
export MTOOLS_SKIP_CHECK=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A path of 8.3 names: up to eight characters, then up to three after a
# dot, each a capital, a digit or a character DOS allows in names.
char="[A-Z0-9!#$%&'(){}^_\`~@-]"
name83="$char{1,8}(\\.$char{1,3})?"
check_names() {  # WHAT, then one path a line on standard input
    local what=$1 path
    while IFS= read -r path; do
        path=${path%/}
        [[ $path =~ ^$name83(/$name83)*$ ]] || fail "$what: $path is not a path of 8.3 names in capitals"
        echo "$path"
    done | tr '[:lower:]' '[:upper:]' | LC_ALL=C sort | uniq -d | while IFS= read -r path; do
        fail "$what: more than one entry is named $path"
    done
}

examples=$(cd "$root/examples" && ls *.BAT)
version=$(sed -n 's/^project(RUK VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
notes=RUK${version//./}NEW.DOC

# The package: unpacked, and listed.
unzip -q "$zip" -d "$work/zip" || fail "ruk.zip does not unpack"
zipinfo -1 "$zip" >"$work/zip.list"
check_names ruk.zip <"$work/zip.list"
{
    printf '%s\n' APPINFO/RUK.LSM BIN/RUK.COM DOC/RUK/RUK.DOC "DOC/RUK/$notes" DOC/RUK/LICENSE.TXT \
        SOURCE/RUK/SOURCES.ZIP
    printf 'DOC/RUK/EXAMPLES/%s\n' $examples
} | LC_ALL=C sort >"$work/zip.wanted"
grep -v '/$' "$work/zip.list" | LC_ALL=C sort | diff -u --label wanted --label ruk.zip "$work/zip.wanted" - >&2 ||
    fail "ruk.zip does not hold exactly the files it should"

# The source, under its own names, as git tracks it.
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    unzip -Z1 "$work/zip/SOURCE/RUK/SOURCES.ZIP" | LC_ALL=C sort >"$work/source.list"
    git -C "$root" ls-files | while IFS= read -r file; do [ -f "$root/$file" ] && echo "$file"; done |
        LC_ALL=C sort | diff -q - "$work/source.list" >/dev/null || fail "SOURCES.ZIP does not hold the files that git tracks"
fi

# The LSM entry: CR LF lines from Begin3 to End, each field with a value,
# the Primary-site only when one is given.
lsm=$work/zip/APPINFO/RUK.LSM
if [ -f "$lsm" ]; then
    [ "$(grep -c $'\r$' "$lsm")" -eq "$(wc -l <"$lsm")" ] || fail "RUK.LSM has lines without CR LF"
    tr -d '\r' <"$lsm" >"$work/lsm"
    [ "$(head -n 1 "$work/lsm")" = Begin3 ] && [ "$(tail -n 1 "$work/lsm")" = End ] ||
        fail "RUK.LSM does not run from Begin3 to End"
    sed '1d;$d' "$work/lsm" | grep -vE '^[A-Z][A-Za-z-]*: +[^ ]' | while IFS= read -r line; do
        fail "RUK.LSM: not a field with a value: $line"
    done
    grep -q "^Version: *$version\$" "$work/lsm" || fail "RUK.LSM does not give version $version"
    site=$(sed -n 's/^Primary-site: *//p' "$work/lsm")
    [ "$site" = "${RUK_PRIMARY_SITE:-}" ] || fail "RUK.LSM's Primary-site is '$site', RUK_PRIMARY_SITE '${RUK_PRIMARY_SITE:-}'"
fi

# The diskette, listed with mtools.
mdir -/ -b -i "$image" ::/ | sed 's|^::/||' >"$work/disk.list" || fail "mtools cannot list $image"
check_names "$(basename "$image")" <"$work/disk.list"
{
    printf '%s\n' RUK.COM RUK.DOC "$notes" LICENSE.TXT RUK.LSM README.TXT
    printf 'EXAMPLES/%s\n' $examples
} | LC_ALL=C sort >"$work/disk.wanted"
grep -v '/$' "$work/disk.list" | LC_ALL=C sort | diff -u --label wanted --label diskette "$work/disk.wanted" - >&2 ||
    fail "the diskette does not hold exactly the files it should"
# The files that both hold: diskette name and package name.
pairs=(RUK.COM:BIN/RUK.COM RUK.DOC:DOC/RUK/RUK.DOC "$notes:DOC/RUK/$notes" LICENSE.TXT:DOC/RUK/LICENSE.TXT
    RUK.LSM:APPINFO/RUK.LSM)
for example in $examples; do pairs+=("EXAMPLES/$example:DOC/RUK/EXAMPLES/$example"); done
for pair in "${pairs[@]}"; do
    mtype -i "$image" "::/${pair%%:*}" 2>/dev/null | cmp -s - "$work/zip/${pair#*:}" ||
        fail "the diskette's ${pair%%:*} is not the package's ${pair#*:}"
done
[ ! -e "$work/failed" ]
