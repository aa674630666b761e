#!/usr/bin/env bash
# Installs, from Debian's packages, whatever building, testing and releasing
# RUK needs and this machine lacks: cmake, g++, GoogleTest, DOSBox, QEMU for
# the tests on real DOSes, clang for the fuzzer, and zip, unzip and mtools
# for the package, the diskette image and the tests' hard-disk images.
set -euo pipefail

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
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
