#!/bin/bash
# Runs a case with a test build of RUK.COM that has a fault planted in it,
# and passes when the case fails with a line that names the fault.
#
#   expect-caught.sh DOS RUK.COM TOOLS-FOLDER CASE-FOLDER SCRATCH-FOLDER PATTERN...
#
# Each PATTERN, an extended regular expression, must match a line of
# OUT.TXT (as run-case.sh compares it) that the case's expected.txt does
# not hold for that DOS.

set -u

if [ $# -lt 6 ]; then
    echo "usage: $0 DOS RUK.COM TOOLS-FOLDER CASE-FOLDER SCRATCH-FOLDER PATTERN..." >&2
    exit 2
fi
dos=$1
ruk=$2
tools=$3
case_dir=$4
scratch=$5
shift 5
here=$(cd "$(dirname "$0")" && pwd)

output=$(bash "$here/run-case.sh" "$dos" "$ruk" "$tools" "$case_dir" "$scratch" 2>&1)
status=$?
if [ $status -eq 0 ]; then
    echo "$output"
    echo "FAIL: $(basename "$case_dir") passed on $dos with $(basename "$ruk")" >&2
    exit 1
fi
if [ ! -f "$scratch/actual.txt" ]; then
    echo "$output"
    echo "FAIL: $(basename "$case_dir") on $dos with $(basename "$ruk") did not get to its comparison" >&2
    exit 1
fi
# The lines of OUT.TXT that the expectation does not hold.
unexpected=$(grep -vxF -f "$scratch/expected.txt" "$scratch/actual.txt")
for pattern in "$@"; do
    caught=$(grep -E -- "$pattern" <<<"$unexpected")
    if [ -z "$caught" ]; then
        echo "$output"
        echo "FAIL: no line of OUT.TXT that expected.txt lacks matches: $pattern" >&2
        exit 1
    fi
    echo "caught: $caught"
done
