#!/usr/bin/env bash
# Installs, from Debian's packages, whatever building and testing RUK needs
# and this machine lacks: cmake, g++, GoogleTest and DOSBox.
set -euo pipefail

missing=()
command -v cmake >/dev/null || missing+=(cmake)
command -v g++ >/dev/null || missing+=(g++)
command -v ld >/dev/null && command -v objcopy >/dev/null || missing+=(binutils)
command -v make >/dev/null || missing+=(make)
command -v dosbox >/dev/null || missing+=(dosbox)
[ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)

[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
