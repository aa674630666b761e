#!/usr/bin/env bash
# Runs the examples of the manual whose results it states, and compares.
#
#   tools/check-manual.sh RUK.COM TOOLS-FOLDER SCRATCH-FOLDER
#   tools/check-manual.sh --list
#
# An example in doc/RUK.DOC is a line of four blanks, "RUK", the command
# (which holds no two blanks in a row), two or more blanks and what the
# manual says about it.  The example is checked when that text begins
# with a stated result:
#
#   [text] N          the result string is text and the exit code N
#   [text]            the result string only
#   KEY gives [text] N, KEY gives N
#                     the same after KEY is typed: one character, or
#                     Enter, Esc, Space, F1 to F10
#
# Several stated results may follow one another, each after ", ".  What
# comes after them (": a remark", "for 3000 bytes") is not checked.
#
# All examples run in one DOSBox session, in the setting that the manual
# gives for them in section 8: Saturday 21 December 2024, 9:05:03, the
# current directory C:\UTIL with REPORT.DOC (3000 bytes, changed on 15
# June 1999 at 13:45:30) and NOTICE.TXT (200 characters), no drive Q:.
# Before each one the clock is set again and RUK removed; a key is typed
# half a second after the command starts (KEYLATER, since T first empties
# the keyboard buffer).  tests/dos/run-case.sh runs the generated case in
# SCRATCH-FOLDER; --list prints the examples found and what they state.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
manual=$root/doc/RUK.DOC

fail() {
    echo "check-manual: $*" >&2
    exit 1
}

# The key value KEYLATER types for a key's name (scan code and character).
key_value() {
    case $1 in
        Enter) echo '$1C0D' ;;
        Esc) echo '$011B' ;;
        Space) echo '$3920' ;;
        F[1-9] | F10) printf '$%02X00' $((0x3A + ${1#F})) ;;
        ?) printf '%d' "'$1" ;;
        *) return 1 ;;
    esac
}

# One line per run: LINE<tab>KEY<tab>RESULT<tab>CODE<tab>COMMAND, where KEY,
# RESULT and CODE are "-" when the manual states none (RESULT "[]" is an
# empty result).
examples() {
    local number=0 line command column key result code
    local stated='^(([A-Za-z][A-Za-z0-9]*|[^ ]) gives )?(\[([^]]*)\]( ([0-9]+))?|([0-9]+))($|[ ,:;.])'
    while IFS= read -r line; do
        number=$((number + 1))
        line=${line%$'\r'}
        [[ $line =~ ^\ {4}(RUK\ [^ ].*) ]] || continue
        command=${BASH_REMATCH[1]%%  *}
        [ "$command" != "${BASH_REMATCH[1]}" ] || continue
        column=${BASH_REMATCH[1]#"$command"}
        column=${column#"${column%%[! ]*}"}
        while [[ $column =~ $stated ]]; do
            key=${BASH_REMATCH[2]:--}
            if [ -n "${BASH_REMATCH[7]}" ]; then
                [ "$key" != - ] || break  # a bare number states nothing
                result=- code=${BASH_REMATCH[7]}
            else
                result="[${BASH_REMATCH[4]}]" code=${BASH_REMATCH[6]:--}
            fi
            printf '%s\t%s\t%s\t%s\t%s\n' "$number" "$key" "$result" "$code" "$command"
            column=${column:${#BASH_REMATCH[0]}}
            [[ $column == ' '* && ${BASH_REMATCH[8]} == ',' ]] || break
            column=${column# }
        done
    done <"$manual"
}

[ -f "$manual" ] || fail "no manual $manual"
if [ "${1:-}" = --list ]; then
    examples
    exit 0
fi
[ $# -eq 3 ] || fail "usage: $0 RUK.COM TOOLS-FOLDER SCRATCH-FOLDER, or $0 --list"
ruk=$1
tools=$2
scratch=$3
[ -f "$tools/KEYLATER.COM" ] || fail "no KEYLATER.COM in $tools"
mkdir -p "$scratch" || fail "cannot make $scratch"
scratch=$(cd "$scratch" && pwd)
case_dir=$scratch/case
rm -rf "$case_dir"
mkdir -p "$case_dir"

# SETCLOCK.COM: the date through DOS (function 2Bh), the time as the BIOS
# tick count since midnight (interrupt 1Ah function 01h), which DOS's
# clock reads on every DOS; 9:05:03 is tick 595407.
ticks=$(((9 * 3600 + 5 * 60 + 3) * 1193180 / 65536 + 1))
{
    printf '\xB9\xE8\x07\xBA\x15\x0C\xB4\x2B\xCD\x21'  # mov cx,2024; mov dx,0C15h; mov ah,2Bh; int 21h
    printf "\\xB4\\x01\\xB9\\x$(printf %02X $((ticks >> 16 & 255)))\\x$(printf %02X $((ticks >> 24)))"
    printf "\\xBA\\x$(printf %02X $((ticks & 255)))\\x$(printf %02X $((ticks >> 8 & 255)))\\xCD\\x1A"
    printf '\xB8\x00\x4C\xCD\x21'  # mov ax,4C00h; int 21h
} >"$case_dir/SETCLOCK.COM"

cat >"$case_dir/prepare.sh" <<'EOF'
#!/bin/bash
# The setting of the manual's examples on drive C:.
set -eu
mkdir -p "$1/UTIL" "$1/DOS"
head -c 3000 /dev/zero | tr '\0' x >"$1/UTIL/REPORT.DOC"
touch -d '1999-06-15 13:45:30' "$1/UTIL/REPORT.DOC"
for i in 1 2 3 4; do printf '%-49s ' "*** Notice $i of the manual's moving text. ***"; done >"$1/UTIL/NOTICE.TXT"
EOF

{
    printf '@echo off\r\n'
    printf 'set PATH=C:\\;%%PATH%%\r\n'
    printf 'RUK Z " " /V&r$$>NUL\r\n'
} >"$case_dir/TEST.BAT"
: >"$case_dir/expected.txt"
count=0
while IFS=$'\t' read -r number key result code command; do
    case $command in
        *%* | *'<'* | *'>'* | *'|'* | */[Vv]*) fail "RUK.DOC:$number: a checked example runs no batch variable, redirection or /V: $command" ;;
    esac
    case $result in
        *%* | *'<'* | *'>'* | *'|'*) fail "RUK.DOC:$number: a stated result that ECHO cannot show: $result" ;;
    esac
    {
        printf 'set RUK=\r\nSETCLOCK\r\ncd \\UTIL\r\n'
        if [ "$key" != - ]; then
            value=$(key_value "$key") || fail "RUK.DOC:$number: no such key: $key"
            printf 'KEYLATER 9 %s\r\n' "$value"
        fi
        printf '%s\r\ncd \\\r\n' "$command"
        [ "$result" = - ] || printf 'echo %s [%%RUK%%]>>OUT.TXT\r\n' "$number"
        [ "$code" = - ] || printf 'call EL.BAT %s\r\n' "$number"
    } >>"$case_dir/TEST.BAT"
    {
        [ "$result" = - ] || echo "$number $result"
        [ "$code" = - ] || echo "$number=$code"
    } >>"$case_dir/expected.txt"
    count=$((count + 1))
done < <(examples)
[ $count -gt 0 ] || fail "RUK.DOC states no result of an example"

# The runner takes the DOS first where it runs the cases on more than one.
runner=(bash "$root/tests/dos/run-case.sh")
! grep -q '^#   run-case.sh DOS ' "$root/tests/dos/run-case.sh" || runner+=(dosbox)
if "${runner[@]}" "$ruk" "$tools" "$case_dir" "$scratch/run" >"$scratch/run.log" 2>&1; then
    echo "check-manual: $count stated results of RUK.DOC's examples hold in DOSBox"
    exit 0
fi
# Name each example whose result differs, by its line in the manual.
actual=$scratch/run/actual.txt
[ -f "$actual" ] || { cat "$scratch/run.log" >&2; fail "DOSBox gave no results"; }
diff "$case_dir/expected.txt" "$actual" | sed -n 's/^< \([0-9]*\)[ =]/\1 /p' | cut -d' ' -f1 | sort -un |
    while read -r number; do
        echo "RUK.DOC:$number: $(sed -n "${number}p" "$manual" | tr -d '\r' | sed 's/^ *//')" >&2
        echo "    RUK gave: $(grep -E "^$number[ =]" "$actual" | sed "s/^$number //; s/^$number=/exit code /" | paste -sd ' ')" >&2
    done
cat "$scratch/run.log" >&2
fail "the manual states results that RUK does not give (scratch folder: $scratch)"
