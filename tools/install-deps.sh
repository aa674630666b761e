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
command -v objdump >/dev/null || missing+=(binutils)  # tools/check8086.sh disassembles with it
command -v make >/dev/null || missing+=(make)
command -v dosbox >/dev/null || missing+=(dosbox)
command -v qemu-system-i386 >/dev/null || missing+=(qemu-system-x86)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
command -v clang++ >/dev/null || missing+=(clang)  # the fuzzer, with its runtime
dpkg -s libclang-rt-14-dev >/dev/null 2>&1 || [ -n "$(ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null)" ] ||
    missing+=(libclang-rt-14-dev)
command -v zip >/dev/null && command -v unzip >/dev/null || missing+=(zip unzip)
command -v mformat >/dev/null && command -v mcopy >/dev/null || missing+=(mtools)

# --- DOSBox-X, for the DOS tests on the 8086, 80186 and 80286 -------------
# Its runtime libraries come from Debian; the program itself is unpacked
# from dosbox-x/dosbox-x.xz in the folder of the test diskettes: the one
# RUK_DOS_IMAGES names, or else the first folder named "shared" that holds
# it beside the repository's folder or beside a folder above it;
# RUK_DOSBOX_X names the archive instead.  Root gets /usr/local/bin/dosbox-x,
# another user ~/.local/bin/dosbox-x (tests/dos/dosbox-x.sh looks in both).
# This block installs what it needs itself, whatever the rest of the file
# finds missing.
install_dosbox_x() {
    local needed=() package archive="${RUK_DOSBOX_X:-}" dir target sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    for package in libsdl2-2.0-0 libpng16-16 libasound2 libx11-6 libxrandr2 libxkbfile1 zlib1g; do
        dpkg -s "$package" >/dev/null 2>&1 || needed+=("$package")
    done
    command -v xz >/dev/null || needed+=(xz-utils)
    if [ ${#needed[@]} -gt 0 ]; then
        echo "Installing: ${needed[*]}"
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${needed[@]}" >/dev/null
    fi
    if command -v dosbox-x >/dev/null || [ -x /usr/local/bin/dosbox-x ] || [ -x "$HOME/.local/bin/dosbox-x" ]; then
        return 0
    fi
    if [ -z "$archive" ] && [ -n "${RUK_DOS_IMAGES:-}" ]; then
        archive=$RUK_DOS_IMAGES/dosbox-x/dosbox-x.xz
    fi
    if [ -z "$archive" ]; then
        dir=$(cd "$(dirname "$0")/.." && pwd)
        while [ "$dir" != / ]; do
            if [ -f "$(dirname "$dir")/shared/dosbox-x/dosbox-x.xz" ]; then
                archive=$(dirname "$dir")/shared/dosbox-x/dosbox-x.xz
                break
            fi
            dir=$(dirname "$dir")
        done
    fi
    if [ -z "$archive" ] || [ ! -f "$archive" ]; then
        echo "install-deps.sh: no DOSBox-X archive (dosbox-x/dosbox-x.xz in a folder 'shared' beside the repository, or RUK_DOSBOX_X): the DOS tests on DOSBox-X will fail" >&2
        return 0
    fi
    target=/usr/local/bin/dosbox-x
    [ "$(id -u)" -eq 0 ] || target=$HOME/.local/bin/dosbox-x
    echo "Installing DOSBox-X from $archive as $target"
    mkdir -p "$(dirname "$target")"
    xz -dc "$archive" >"$target.new" && chmod 755 "$target.new" && mv "$target.new" "$target"
}
install_dosbox_x
# --- end of DOSBox-X --------------------------------------------------------

[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
