#!/usr/bin/env bash
# Installs whatever building, testing and releasing RUK needs and this
# machine lacks.  From Debian's packages: cmake, g++ (the host part),
# GoogleTest, DOSBox, QEMU for the tests on real DOSes, clang for the
# fuzzer, and zip, unzip and mtools for the package, the diskette image and
# the tests' hard-disk images.  And Open Watcom C/C++ 2.0, which builds the
# DOS program (see the Open Watcom block below).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
export DEBIAN_FRONTEND=noninteractive

# The nearest folder named "shared" that holds the file, beside the
# repository's folder or beside a folder above it.
find_shared() {
    local dir
    dir=$(cd "$here/.." && pwd)
    while [ "$dir" != / ]; do
        if [ -f "$(dirname "$dir")/shared/$1" ]; then
            echo "$(dirname "$dir")/shared/$1"
            return 0
        fi
        dir=$(dirname "$dir")
    done
    return 1
}

# --- Open Watcom C/C++ 2.0 -------------------------------------------------
# Found where WATCOM names it, or in /opt/watcom (~/.local/watcom when not
# root).  Where it is missing, it is unpacked there from the archive that
# RUK_WATCOM_ARCHIVE names, else from watcom/open-watcom-2.0-linux-x64.tar.xz
# in the nearest folder named shared.  Elsewhere, Open Watcom 2.0 comes from
# the Open Watcom project's releases (its Linux archive); set WATCOM to the
# folder that holds binl64/wpp.
watcom_home=/opt/watcom
[ "$(id -u)" -eq 0 ] || watcom_home=$HOME/.local/watcom
if [ ! -x "${WATCOM:-$watcom_home}/binl64/wpp" ] && [ ! -x "$watcom_home/binl64/wpp" ]; then
    archive=${RUK_WATCOM_ARCHIVE:-$(find_shared watcom/open-watcom-2.0-linux-x64.tar.xz || true)}
    if [ -z "$archive" ] || [ ! -f "$archive" ]; then
        echo "install-deps: Open Watcom C/C++ 2.0 is missing and no archive of it was found:" \
             "set WATCOM to it, or RUK_WATCOM_ARCHIVE to its Linux archive" >&2
        exit 1
    fi
    echo "Installing Open Watcom C/C++ 2.0 into $watcom_home"
    command -v xz >/dev/null || { $sudo apt-get update -qq && $sudo apt-get install -y -qq xz-utils >/dev/null; }
    mkdir -p "$(dirname "$watcom_home")"
    tmp=$(mktemp -d)
    tar xJf "$archive" -C "$tmp"
    rm -rf "$watcom_home"
    mv "$tmp/watcom" "$watcom_home"
    rmdir "$tmp"
fi
# ---------------------------------------------------------------------------

missing=()
command -v cmake >/dev/null || missing+=(cmake)
command -v g++ >/dev/null || missing+=(g++)
command -v ld >/dev/null && command -v objcopy >/dev/null || missing+=(binutils)
command -v make >/dev/null || missing+=(make)
command -v dosbox >/dev/null || missing+=(dosbox)
command -v qemu-system-i386 >/dev/null || missing+=(qemu-system-x86)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
command -v clang++ >/dev/null || missing+=(clang)  # the fuzzer, with its runtime
dpkg -s libclang-rt-14-dev >/dev/null 2>&1 || [ -n "$(ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null)" ] ||
    missing+=(libclang-rt-14-dev)
command -v zip >/dev/null && command -v unzip >/dev/null || missing+=(zip unzip)
command -v mformat >/dev/null && command -v mcopy >/dev/null || missing+=(mtools)

[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
