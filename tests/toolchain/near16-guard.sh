#!/usr/bin/env bash
# One case of guard_cases.cpp built as the DOS programs are built, through
# the assembler that makes their near calls 16-bit (tools/near16):
#
#   near16-guard.sh CASE lto|plain EXPECTED WORK OBJDUMP -- G++ FLAGS...
#
# EXPECTED "-": the case must build, and the program must hold 16-bit
# calls and returns only.  Otherwise the build must fail, and its messages
# must hold the text EXPECTED.  "lto" builds as the DOS programs do: fat
# objects, then a link with link-time optimisation, whose optimised whole
# the assembler checks; "plain" compiles one object without it.
set -uo pipefail
case_name=$1 mode=$2 expected=$3 work=$4 objdump=$5
shift 5
[ "${1:-}" = -- ] && shift
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
log=$work/$case_name-$mode.log
object=$work/$case_name-$mode.o
elf=$work/$case_name-$mode.elf

if [ "$mode" = plain ]; then
    g++ "$@" -fno-lto "-DCASE_$case_name" -c "$here/guard_cases.cpp" -o "$object" >"$log" 2>&1
    status=$?
    elf=$object
else
    g++ "$@" "-DCASE_$case_name" -c "$here/guard_cases.cpp" -o "$object" >"$log" 2>&1 &&
        g++ "$@" -static -no-pie -Wl,-m,elf_i386 -Wl,-e,Entry -Wl,-Ttext-segment=0 -Wl,-z,noexecstack \
            -Wl,--no-warn-rwx-segments -o "$elf" "$object" >>"$log" 2>&1
    status=$?
fi
cat "$log"

if [ "$expected" = - ]; then
    [ $status -eq 0 ] || { echo "FAIL: the case did not build"; exit 1; }
    listing=$("$objdump" -d -m i8086 "$elf")
    if echo "$listing" | grep -qE '\s(calll|retl)\b'; then
        echo "$listing" | grep -E '\s(calll|retl)\b'
        echo "FAIL: 32-bit calls or returns are left"
        exit 1
    fi
    echo "$listing" | grep -qE '\scall\s' || { echo "FAIL: no 16-bit call found"; exit 1; }
    echo "PASS: built with 16-bit calls and returns"
    exit 0
fi
[ $status -ne 0 ] || { echo "FAIL: the case built, but the check should have stopped it"; exit 1; }
grep -qF -- "$expected" "$log" || { echo "FAIL: the build failed without the message: $expected"; exit 1; }
echo "PASS: the check stopped the build"
