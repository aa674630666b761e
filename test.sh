#!/usr/bin/env bash
# Builds RUK and runs all its tests: the host tests on the simulated PC, the
# integration tests that run RUK.COM in DOSBox, and a short fuzz run.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure
# A short fuzz run over the seed corpus (tests/fuzz/fuzz.sh --long for more).
tests/fuzz/fuzz.sh --runs 30000
