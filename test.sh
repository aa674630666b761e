#!/usr/bin/env bash
# Builds RUK and runs all its tests: the host tests on the simulated PC, the
# DOS tests that run RUK.COM in DOSBox, on MS-DOS 4.00, FreeDOS, 4DOS and
# SvarCOM in QEMU, and on DOSBox-X's 8086, 80186 and 80286, its 8086 also
# booting MS-DOS 4.00 and FreeDOS (tests/dos), and a short fuzz run.  The
# last line is the verdict: what ran, how many passed, how long it took.
set -uo pipefail
cd "$(dirname "$0")"
started=$SECONDS
tools/install-deps.sh || exit 1
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build build -j"$jobs" || { echo "test.sh: FAILED: the build failed after $((SECONDS - started)) s"; exit 1; }

log=build/test-sh.log
ctest --test-dir build -j"$jobs" --output-on-failure 2>&1 | tee "$log"
ctest_status=${PIPESTATUS[0]}
# A short fuzz run over the seed corpus (tests/fuzz/fuzz.sh --long for more).
fuzz_runs=30000
tests/fuzz/fuzz.sh --runs $fuzz_runs
fuzz_status=$?

# "N% tests passed, F tests failed out of T", and the tests that were left
# out, each with the reason its case gives (tests/dos/README.md).
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
failed=$(sed -E 's/.*passed, ([0-9]+) tests? failed.*/\1/' <<<"$summary")
skipped=$(grep -cE '^[[:space:]]+[0-9]+ - .*\(Skipped\)$' "$log")
listed=$(ctest --test-dir build -N 2>/dev/null)
dos_tests=$(grep -cE '^ +Test +#[0-9]+: (dosbox|msdos4|freedos|4dos|svarcom|8086|80186|286|msdos4-8086|freedos-8086)\.' <<<"$listed")
host_tests=$(ctest --test-dir build -N -L host 2>/dev/null | grep -cE '^ +Test +#')
elapsed=$((SECONDS - started))
took=$(printf '%dm%02ds' $((elapsed / 60)) $((elapsed % 60)))
if [ -z "$summary" ]; then
    echo "test.sh: FAILED: CTest reported no result (its output: $log), after $took"
    exit 1
fi
passed=$((total - failed - skipped))
fuzz="fuzz run of $fuzz_runs inputs clean"
[ $fuzz_status -eq 0 ] || fuzz="fuzz run of $fuzz_runs inputs FAILED"
verdict=passed
[ "$ctest_status" -eq 0 ] && [ $fuzz_status -eq 0 ] || verdict=FAILED
echo "test.sh: $verdict: $passed of $total tests passed ($host_tests host, $dos_tests on the ten DOSes, $((total - host_tests - dos_tests)) other; $failed failed, $skipped left out), $fuzz, in $took"
[ $verdict = passed ]
