#!/usr/bin/env bash
# One build test of the instruction check (tools/check8086.sh): builds the
# program of this folder with PLANT, by add_dos_program as RUK.COM is
# built, and judges the outcome.
#
#   run.sh TREE BUILD-FOLDER WATCOM PLANT EXPECTATION
#
# EXPECTATION "passes": the build succeeds and the check says so.
# Otherwise the build must stop with EXPECTATION in its output and no
# PLANTED.COM left, and stop so again when run a second time (a program
# that failed is not taken for up to date).
set -uo pipefail
tree=$1 build=$2 watcom=$3 plant=$4 expectation=$5
rm -rf "$build"
mkdir -p "$(dirname "$build")"
cmake -S "$tree/tests/toolchain/check8086" -B "$build" -DRUK_TREE="$tree" -DWATCOM="$watcom" \
    -DPLANT="$plant" >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
for round in 1 2; do
    cmake --build "$build" >"$build.log" 2>&1
    status=$?
    cat "$build.log"
    if [ "$expectation" = passes ]; then
        [ $status -eq 0 ] || { echo "FAIL: the build stopped"; exit 1; }
        [ -f "$build/PLANTED.COM" ] || { echo "FAIL: no PLANTED.COM"; exit 1; }
        grep -q '^PLANTED.COM: 8086 code only: ' "$build.log" || { echo "FAIL: the check did not report"; exit 1; }
        exit 0
    fi
    [ $status -ne 0 ] || { echo "FAIL: the build did not stop (round $round)"; exit 1; }
    grep -qF -- "$expectation" "$build.log" || { echo "FAIL: the build did not say: $expectation"; exit 1; }
    [ ! -e "$build/PLANTED.COM" ] || { echo "FAIL: PLANTED.COM was left (round $round)"; exit 1; }
done
exit 0
