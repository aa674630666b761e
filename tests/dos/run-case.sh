#!/bin/bash
# Runs one DOS test case on one DOS and compares what it wrote with what it
# should.
#
#   run-case.sh DOS RUK.COM TOOLS-FOLDER CASE-FOLDER SCRATCH-FOLDER
#
# DOS is dosbox (DOSBox's own shell); 8086, 80186 or 286 (DOSBox-X's own
# DOS and shell on that processor); or one of the DOSes that boot.sh boots:
# msdos4, freedos, 4dos, svarcom in QEMU, msdos4-8086 and freedos-8086 on
# DOSBox-X's 8086.  The scratch folder is
# emptied; its folder c becomes drive C:, holding RUK.COM, the tools
# (SCRDUMP.COM ...), a generated EL.BAT and the case's own files.  The DOS
# runs CALL TEST.BAT with the DOS's name as its argument %1, and as %2
# "dosbox" in the shells of DOSBox and DOSBox-X, which have their MOUNT,
# IMGMOUNT and VER SET (empty on the DOSes that boot); the batch file
# appends its observations to OUT.TXT, which is compared with the case's
# expected.txt as it reads for that DOS.  The scratch folder is kept for
# inspection.
#
# OUT.TXT is compared after CR LF line ends have become LF and every other
# control character or high byte has been made visible in the way of
# cat -v: a lone CR reads ^M, FFh reads M-^?, BEL reads ^G.
#
# A line of expected.txt that begins "@NAMES: " holds only on the DOSes
# that NAMES lists, separated by commas; "@!NAMES: " on all others.  A case
# leaves a DOS out with a line "DOS: reason" in its file skip; the run then
# says why and ends with status 77.  A file time-limit holds the seconds
# that the case may take (120 unless it says), and lines "DOS: seconds"
# for a DOS that needs longer.

set -u

if [ $# -ne 5 ]; then
    echo "usage: $0 DOS RUK.COM TOOLS-FOLDER CASE-FOLDER SCRATCH-FOLDER" >&2
    exit 2
fi
dos=$1
ruk=$2
tools=$3
case_dir=$(cd "$4" 2>/dev/null && pwd) || { echo "FAIL: no case folder $4" >&2; exit 1; }
scratch=$5
here=$(cd "$(dirname "$0")" && pwd)
all_dos="dosbox msdos4 freedos 4dos svarcom 8086 80186 286 msdos4-8086 freedos-8086"

fail() {
    echo "FAIL ($dos): $*" >&2
    exit 1
}

case " $all_dos " in
    *" $dos "*) ;;
    *) fail "unknown DOS '$dos' (one of: $all_dos)" ;;
esac
[ -f "$ruk" ] || fail "no program $ruk"
[ -d "$tools" ] || fail "no tools folder $tools"
[ -f "$case_dir/TEST.BAT" ] || fail "no TEST.BAT in $case_dir"
[ -f "$case_dir/expected.txt" ] || fail "no expected.txt in $case_dir"

if [ -f "$case_dir/skip" ]; then
    reason=$(tr -d '\r' <"$case_dir/skip" | sed -n "s/^$dos: *//p")
    if [ -n "$reason" ]; then
        echo "skipped on $dos: $reason"
        exit 77
    fi
fi

# time-limit: a line with the seconds, and lines "DOS: seconds" for the
# DOSes that take longer (a slow processor's).
seconds=120
if [ -f "$case_dir/time-limit" ]; then
    seconds=$(tr -d '\r' <"$case_dir/time-limit" | sed -n "s/^$dos: *\([0-9][0-9]*\) *$/\1/p")
    [ -n "$seconds" ] || seconds=$(tr -d '\r' <"$case_dir/time-limit" | sed -n 's/^ *\([0-9][0-9]*\) *$/\1/p' | head -n 1)
    [ -n "$seconds" ] || fail "time-limit holds no number of seconds"
fi

# What the case expects on this DOS.
expected() {
    awk -v dos="$dos" -v known=" $all_dos " '
        /^@/ {
            colon = index($0, ":")
            names = substr($0, 2, colon - 2)
            text = substr($0, colon + 1)
            if (colon == 0 || !(text == "" || text ~ /^ /) || names !~ /^!?[a-z0-9-]+(,[a-z0-9-]+)*$/) {
                print "expected.txt line " NR ": \"@NAMES: text\" is malformed" > "/dev/stderr"
                exit 3
            }
            sub(/^ /, "", text)
            negated = sub(/^!/, "", names)
            n = split(names, list, ",")
            hit = 0
            for (i = 1; i <= n; i++) {
                if (index(known, " " list[i] " ") == 0) {
                    print "expected.txt line " NR ": no DOS named " list[i] > "/dev/stderr"
                    exit 3
                }
                if (list[i] == dos) hit = 1
            }
            if (hit != negated) print text
            next
        }
        { print }' "$case_dir/expected.txt"
}

case $scratch in
    "" | / | . | ..) fail "refusing to empty the folder '$scratch'" ;;
esac
rm -rf "$scratch"
mkdir -p "$scratch/c" || fail "cannot make $scratch"
scratch=$(cd "$scratch" && pwd)
drive=$scratch/c
expected >"$scratch/expected.txt" || fail "expected.txt cannot be read for $dos"

cp "$ruk" "$drive/RUK.COM"
cp "$tools"/*.COM "$drive/"

# Batch files get CR LF line ends whatever the checkout did to them; other
# files of the case are copied as they are.
for file in "$case_dir"/*; do
    name=$(basename "$file")
    case $name in
        expected.txt | skip | time-limit) ;;
        *.BAT | *.bat) sed 's/\r*$/\r/' "$file" >"$drive/$name" ;;
        *) cp "$file" "$drive/$name" ;;
    esac
done

# A case may prepare its drive on the host first, such as giving a file a
# date: prepare.sh DRIVE-FOLDER DOS.
if [ -f "$case_dir/prepare.sh" ]; then
    bash "$case_dir/prepare.sh" "$drive" "$dos" || fail "prepare.sh failed (scratch folder: $scratch)"
fi

# EL.BAT: `call EL.BAT label` appends one line label=N to OUT.TXT, N being
# the exact ERRORLEVEL (CALL keeps it).  DOSBox's shell has no FOR, and
# SvarCOM does not redirect the command of an IF, so each value has a label
# of its own to jump to.  A real DOS spends milliseconds on every batch line
# it runs, so EL.BAT finds the sixteen values of ELn.BAT in at most 16
# lines, and ELn.BAT the value in at most 16 more; small values come first.
{
    printf '@echo off\r\n'
    for g in $(seq 0 14); do
        printf 'if not errorlevel %d goto %d\r\n' $((16 * g + 16)) "$g"
    done
    printf 'call EL15.BAT %%1\r\ngoto end\r\n'
    for g in $(seq 0 14); do
        printf ':%d\r\ncall EL%d.BAT %%1\r\ngoto end\r\n' "$g" "$g"
    done
    printf ':end\r\n'
} >"$drive/EL.BAT"
for g in $(seq 0 15); do
    {
        printf '@echo off\r\n'
        for n in $(seq $((16 * g)) $((16 * g + 14))); do
            printf 'if not errorlevel %d goto %d\r\n' $((n + 1)) "$n"
        done
        printf 'goto %d\r\n' $((16 * g + 15))
        for n in $(seq $((16 * g)) $((16 * g + 15))); do
            printf ':%d\r\necho %%1=%d>>OUT.TXT\r\ngoto end\r\n' "$n" "$n"
        done
        printf ':end\r\n'
    } >"$drive/EL$g.BAT"
done

run_dosbox() {
    command -v dosbox >/dev/null || fail "dosbox is not installed"
    mkdir -p "$scratch/home"
    # (tools/benchmark.sh takes this configuration from here.)
cat >"$scratch/dosbox.conf" <<'EOF'
[dosbox]
machine=svga_s3
[cpu]
cycles=max
[mixer]
nosound=true
[midi]
mpu401=none
mididevice=none
[sblaster]
sbtype=none
[gus]
gus=false
[speaker]
pcspeaker=false
tandy=off
disney=false
[serial]
serial1=disabled
serial2=disabled
serial3=disabled
serial4=disabled
[dos]
keyboardlayout=none
[autoexec]
EOF
    # DOSBox keeps its own configuration under HOME, which may be missing or
    # read-only on a build machine.  Its exit status is always 0.
    (
        cd "$scratch" &&
            HOME=$scratch/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
                timeout -s KILL "$seconds" dosbox -conf "$scratch/dosbox.conf" \
                -c "mount c \"$drive\"" -c "c:" -c "call TEST.BAT dosbox dosbox" -c "exit"
    ) >"$scratch/dosbox.log" 2>&1
    local status=$?
    if [ $status -eq 137 ]; then
        tail -n 20 "$scratch/dosbox.log" >&2
        fail "TIMED OUT: DOSBox did not end within $seconds s (scratch folder: $scratch)"
    fi
    [ $status -eq 0 ] || fail "DOSBox ended with status $status (scratch folder: $scratch)"
}

# DOSBox-X's own DOS and shell on an old processor (dosbox-x.sh gives the
# machine), with no display or sound.  After TEST.BAT the batch file mounts
# a folder of its own as Y: and writes ENDED.TXT there: without it the run
# did not get to its end, and the console output that DOSBox-X logs shows
# how far it went.
run_dosbox_x() {
    . "$here/dosbox-x.sh"
    local program
    program=$(dosbox_x_program) ||
        fail "dosbox-x is not installed (tools/install-deps.sh unpacks it from the folder shared beside the repository, dosbox-x/dosbox-x.xz)"
    mkdir -p "$scratch/end"
    dosbox_x_config "$dos" "$scratch/dosbox-x.conf" || fail "no DOSBox-X machine for $dos"
    cat >>"$scratch/dosbox-x.conf" <<EOF
[autoexec]
mount c "$drive" -freesize 250
c:
call TEST.BAT $dos dosbox
mount y "$scratch/end"
echo ended>Y:\\ENDED.TXT
EOF
    dosbox_x_command "$program" "$scratch/dosbox-x.conf" "$scratch/home" "$seconds" \
        -set "dos log console=true" || fail "cannot make $scratch/home"
    # The machine stops itself after its time limit; the host's clock only
    # backs that up.
    (cd "$scratch" && timeout -s KILL $((seconds + 30)) "${dosbox_x_command[@]}") >"$scratch/dosbox-x.log" 2>&1
    local status=$?
    [ $status -eq 0 ] || [ $status -eq 137 ] || {
        tail -n 20 "$scratch/dosbox-x.log" >&2
        fail "DOSBox-X ended with status $status (scratch folder: $scratch)"
    }
    if [ ! -f "$scratch/end/ENDED.TXT" ]; then
        echo "The console's last lines (DOSBox-X's log):" >&2
        sed -n 's/^.*DOS CON: /| /p' "$scratch/dosbox-x.log" | tail -n 20 >&2
        fail "TIMED OUT: DOSBox-X's $dos did not finish TEST.BAT within $seconds s (scratch folder: $scratch)"
    fi
}

run_qemu() {
    bash "$here/boot.sh" "$dos" "$drive" "$seconds" "$dos" 2>"$scratch/boot.log"
    local status=$?
    if [ $status -ne 0 ]; then
        cat "$scratch/boot.log" >&2
        [ $status -eq 1 ] && fail "TIMED OUT: $dos did not finish TEST.BAT within $seconds s (scratch folder: $scratch)"
        fail "booting $dos failed (scratch folder: $scratch)"
    fi
}

case $dos in
    dosbox) run_dosbox ;;
    8086 | 80186 | 286) run_dosbox_x ;;
    *) run_qemu ;;
esac

# DOS writes file names in upper case; accept any case.
out=$(find "$drive" -maxdepth 1 -iname OUT.TXT -print -quit)
[ -n "$out" ] || fail "TEST.BAT wrote no OUT.TXT (scratch folder: $scratch)"

sed 's/\r$//' "$out" | cat -v >"$scratch/actual.txt"
if ! diff -u --label "expected on $dos" --label actual "$scratch/expected.txt" "$scratch/actual.txt"; then
    fail "OUT.TXT differs from expected.txt (scratch folder: $scratch)"
fi
# A case may check more than OUT.TXT, such as how long a step took:
# check.sh DRIVE-FOLDER DOS.
if [ -f "$case_dir/check.sh" ]; then
    bash "$case_dir/check.sh" "$drive" "$dos" || fail "check.sh failed (scratch folder: $scratch)"
fi
echo "ok ($dos): $(basename "$case_dir")"
