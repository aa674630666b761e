#!/usr/bin/env bash
# Checks what the release ships for DOS users: the manual, the release
# notes and the diskette's README.TXT are plain text that TYPE and MORE
# show well (CR LF line ends, at most 79 columns, printable ASCII), the
# manual describes every command and switch of the help screens, and each
# example batch file has CR LF line ends and a header saying what it does
# and that RUK.COM must be on the PATH.
#
#   tools/check-docs.sh [REPO-FOLDER]
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
manual=$root/doc/RUK.DOC
notes=$root/doc/RUK28NEW.DOC
readme=$root/doc/README.TXT
status=0

fail() {
    echo "check-docs: $*" >&2
    status=1
}

for doc in "$manual" "$notes" "$readme"; do
    name=${doc#"$root"/}
    if [ ! -f "$doc" ]; then
        fail "$name is missing"
        continue
    fi
    # Every line ends with CR LF, the last one included.
    if [ -n "$(tail -c 2 "$doc" | od -An -c | grep -v '\\r  *\\n')" ]; then
        fail "$name does not end with CR LF"
    fi
    awk -v name="$name" '
        !/\r$/ { printf "%s:%d: no CR LF\n", name, NR; bad = 1 }
        { line = $0; sub(/\r$/, "", line) }
        length(line) > 79 { printf "%s:%d: %d columns\n", name, NR, length(line); bad = 1 }
        line ~ /[^ -~]/ { printf "%s:%d: a tab, control or high byte\n", name, NR; bad = 1 }
        END { exit bad }' "$doc" >&2 || status=1
done

# The commands of the help screens, each with a syntax line "RUK code ...",
# and the switches, each described on a line of its own.
if [ -f "$manual" ]; then
    text=$(tr -d '\r' <"$manual")
    for code in EC C CE N NE S SE Z ZE '#' '#E' T TE I IE U UE R RE B BE BR \
        V VE VC H HE F FE FP K KE Q QE L LE X XE Y YE E EE M ME P PE D DE DV \
        4 4E 7 7E A AE W WE; do
        grep -qE "^ +RUK $code( |$)" <<<"$text" || fail "RUK.DOC has no syntax line for $code"
    done
    for switch in A B C E H I K L M N O R S T TL TR U V '&' - @ W X Y; do
        case $switch in
            '&' | - | @) pattern="^ +/V$switch" ;;
            *) pattern="^ +/$switch([^A-Z]|$)" ;;
        esac
        grep -qE "$pattern" <<<"$text" || fail "RUK.DOC describes no switch /$switch"
    done
    for topic in 'Out of environment space' 'Invalid command' 'Unable to open output file' \
        'RUK?=ON' 'IF ERRORLEVEL n' '386'; do
        grep -qF "$topic" <<<"$text" || fail "RUK.DOC does not mention $topic"
    done
fi

for example in "$root"/examples/*.BAT; do
    name=${example#"$root"/}
    [ "$(grep -c $'\r$' "$example")" -eq "$(wc -l <"$example")" ] || fail "$name has lines without CR LF"
    head -n 1 "$example" | grep -q '^@echo off' || fail "$name does not begin with @echo off"
    base=$(basename "$example")
    head -n 2 "$example" | tail -n 1 | grep -q "^rem $base - " || fail "$name has no header line 'rem $base - ...'"
    # The header (the rem lines at the top) says where RUK must be.
    sed -n '2,/^[^r]/p' "$example" | grep -q '^rem RUK.COM must be in a folder that the PATH names\.' ||
        fail "$name does not say in its header that RUK.COM must be on the PATH"
done
exit $status
