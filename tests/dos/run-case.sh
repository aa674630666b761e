#!/bin/bash
# Runs one DOSBox test case and compares what it wrote with what it should.
#
#   run-case.sh RUK.COM TOOLS-FOLDER CASE-FOLDER SCRATCH-FOLDER
#
# The scratch folder is emptied and becomes drive C: in DOSBox, holding
# RUK.COM, the tools (SCRDUMP.COM), a generated EL.BAT and the case's own
# files.  DOSBox runs TEST.BAT, which appends its observations to OUT.TXT;
# that file is compared with the case's expected.txt.  The scratch folder
# is kept for inspection.
#
# OUT.TXT is compared after CR LF line ends have become LF and every other
# control character or high byte has been made visible in the way of
# cat -v: a lone CR reads ^M, FFh reads M-^?, BEL reads ^G.

set -u

if [ $# -ne 4 ]; then
    echo "usage: $0 RUK.COM TOOLS-FOLDER CASE-FOLDER SCRATCH-FOLDER" >&2
    exit 2
fi
ruk=$1
tools=$2
case_dir=$(cd "$3" 2>/dev/null && pwd) || { echo "FAIL: no case folder $3" >&2; exit 1; }
scratch=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -f "$ruk" ] || fail "no program $ruk"
[ -d "$tools" ] || fail "no tools folder $tools"
[ -f "$case_dir/TEST.BAT" ] || fail "no TEST.BAT in $case_dir"
[ -f "$case_dir/expected.txt" ] || fail "no expected.txt in $case_dir"
command -v dosbox >/dev/null || fail "dosbox is not installed"

case $scratch in
    "" | / | . | ..) fail "refusing to empty the folder '$scratch'" ;;
esac
rm -rf "$scratch"
mkdir -p "$scratch/c" "$scratch/home" || fail "cannot make $scratch"
scratch=$(cd "$scratch" && pwd)
drive=$scratch/c

cp "$ruk" "$drive/RUK.COM"
cp "$tools"/*.COM "$drive/"

# Batch files get CR LF line ends whatever the checkout did to them; other
# files of the case are copied as they are.
for file in "$case_dir"/*; do
    name=$(basename "$file")
    case $name in
        expected.txt) ;;
        *.BAT | *.bat) sed 's/\r*$/\r/' "$file" >"$drive/$name" ;;
        *) cp "$file" "$drive/$name" ;;
    esac
done

# A case may prepare its drive on the host first, such as giving a file a date.
if [ -f "$case_dir/prepare.sh" ]; then
    bash "$case_dir/prepare.sh" "$drive" || fail "prepare.sh failed (scratch folder: $scratch)"
fi

# EL.BAT: `call EL.BAT label` appends one line label=N to OUT.TXT, N being
# the exact ERRORLEVEL (CALL keeps it).  DOSBox's shell has no FOR, so every
# value has its own line.
{
    printf '@echo off\r\n'
    for n in $(seq 0 254); do
        printf 'if errorlevel %d if not errorlevel %d echo %%1=%d>>OUT.TXT\r\n' "$n" $((n + 1)) "$n"
    done
    printf 'if errorlevel 255 echo %%1=255>>OUT.TXT\r\n'
} >"$drive/EL.BAT"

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
# read-only on a build machine.
(
    cd "$scratch" &&
        HOME=$scratch/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
            timeout -s KILL 60 dosbox -conf "$scratch/dosbox.conf" \
            -c "mount c \"$drive\"" -c "c:" -c "call TEST.BAT" -c "exit"
) >"$scratch/dosbox.log" 2>&1
status=$?
if [ $status -ne 0 ]; then
    echo "DOSBox ended with status $status (137: killed after 60 s)" >&2
fi

# DOS writes file names in upper case; accept any case.
out=$(find "$drive" -maxdepth 1 -iname OUT.TXT -print -quit)
if [ -z "$out" ]; then
    echo "--- DOSBox log ($scratch/dosbox.log)" >&2
    tail -n 20 "$scratch/dosbox.log" >&2
    fail "TEST.BAT wrote no OUT.TXT (scratch folder: $scratch)"
fi

sed 's/\r$//' "$out" | cat -v >"$scratch/actual.txt"
if ! diff -u --label expected --label actual "$case_dir/expected.txt" "$scratch/actual.txt"; then
    fail "OUT.TXT differs from expected.txt (scratch folder: $scratch)"
fi
# A case may check more than OUT.TXT, such as how long DOSBox took.
if [ -f "$case_dir/check.sh" ]; then
    bash "$case_dir/check.sh" "$drive" || fail "check.sh failed (scratch folder: $scratch)"
fi
echo "ok: $(basename "$case_dir")"
