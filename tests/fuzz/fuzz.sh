#!/usr/bin/env bash
# The fuzzer: RUK on the simulated PC under AddressSanitizer and
# UndefinedBehaviorSanitizer, fed by libFuzzer (clang).
#
#   tests/fuzz/fuzz.sh --runs N              N executions from the seed corpus;
#                                            fails on the first finding
#   tests/fuzz/fuzz.sh --long SECONDS [JOBS] a long run in JOBS processes
#                                            (default 2); prints executions,
#                                            coverage, the command letters
#                                            its corpus reaches and findings
#   tests/fuzz/fuzz.sh FILE...               runs saved inputs again
#
# Findings are written to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=build-fuzz
CXX=clang++ cmake -S . -B "$build" -DRUK_DOS=OFF -DRUK_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-sanitize-recover=undefined -O1 -g" >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target fuzz_ruk >/dev/null
fuzzer=$PWD/$build/tests/fuzz/fuzz_ruk
seeds=$PWD/tests/fuzz/corpus
findings=$PWD/$build/findings
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
options=(-max_len=700 "-artifact_prefix=$findings/" -print_final_stats=1)

case "${1:-}" in
--runs)
    # New inputs go to the scratch corpus, never into the seeds.
    "$fuzzer" "${options[@]}" -seed=1 "-runs=$2" "$work" "$seeds" >"$work/log" 2>&1 || {
        tail -40 "$work/log"
        echo "fuzz: a finding, saved in $findings" >&2
        exit 1
    }
    grep -h "stat::number_of_executed_units\|cov:" "$work/log" | tail -2
    ;;
--long)
    jobs=${3:-2}
    mkdir "$work/corpus"
    cp -r "$seeds/." "$work/corpus/"
    (cd "$work" && "$fuzzer" "${options[@]}" -jobs="$jobs" -workers="$jobs" -max_total_time="$2" corpus \
        >/dev/null 2>&1) || true
    runs=$(grep -h "stat::number_of_executed_units" "$work"/fuzz-*.log | awk '{s += $2} END {print s + 0}')
    cov=$(grep -ho "cov: [0-9]*" "$work"/fuzz-*.log | awk '{if ($2 > m) m = $2} END {print m + 0}')
    found=$(ls "$findings" | grep -c -E '^(crash|leak|timeout|oom)-' || true)
    # The command letter of each input in the corpus: the first character
    # of its command tail, which the input's fifth byte (a length) starts.
    set=$(sed -n 's/.*commandLetters\[\] = "\(.*\)";.*/\1/p' src/core/command_table.cpp)
    letters=$(for f in "$work"/corpus/*; do echo $(od -An -tu1 -v -j3 -N128 "$f" 2>/dev/null); done |
        awk -v set="$set" '{
            n = $1 % 127
            for (i = 2; i <= n + 1 && i <= NF; i++) if ($i != 32 && $i != 9) {
                c = $i >= 97 && $i <= 122 ? $i - 32 : $i
                ch = sprintf("%c", c)
                if (index(set, ch) && !(ch in seen)) { seen[ch] = 1; out = out ch }
                break
            }
        } END { print out }')
    echo "executions: $runs"
    echo "coverage: $cov edges"
    echo "command letters in the corpus: ${#letters} of ${#set} ($letters)"
    echo "findings: $found (in $findings)"
    [ "$found" -eq 0 ]
    ;;
"" | -h | --help)
    sed -n '2,13p' "$0"
    ;;
*)
    "$fuzzer" "${options[@]}" "$@"
    ;;
esac
