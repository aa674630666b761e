#!/usr/bin/env bash
# The figures by which a DOS batch utility is judged, in one run:
#
#   1. the size of RUK.COM against its budget, split by subsystem and by
#      kind of bytes, and its largest functions;
#   2. the instructions a call executes, RUK's own and those of DOS and the
#      BIOS apart, for Z "x", R 5 /W3, E and H: counted under QEMU on
#      FreeDOS, which traces every instruction it executes;
#   3. the cost of a call: 200 calls of RUK R 5 /W3 beside 200 calls of a
#      program that only ends, each pair in one session: DOSBox (by its
#      DOS clock at a fixed speed, and by wall time), and FreeDOS, MS-DOS
#      4.00, 4DOS and SvarCOM in QEMU (by the emulated machine's clock);
#   4. the conventional memory a child finds under RUK X, beside a direct
#      start from the batch file, in the DOSBox session;
#   5. the wall time of the host test suite.
#
# Each target is printed with its figure and a verdict, and all of them
# side by side at the end.  A missed target is reported, not an error: the
# script fails only when it cannot measure.  It builds what it needs first
# (tools/install-deps.sh, then cmake); the DOS tools it runs (MEMFREE,
# CLOCK, NOOP, SPIN, MARK) are built with the DOS tests' tools in
# tests/dos/tools.  The QEMU DOSes boot through tests/dos/boot.sh.
#
#   tools/benchmark.sh [BUILD-FOLDER]      (default: build in the checkout)
#
# Environment:
#   BENCH_ROUNDS     counted rounds of each timed batch file, after one
#                    round that does not count; the best counts (5 in
#                    DOSBox, at most 3 in QEMU, where no round is left out)
#   BENCH_RUNS       calls in each timed batch file (200)
#   BENCH_REPEATS    traced calls of each command; the fewest count (3)
#   BENCH_QEMU       0: leave out the QEMU figures (2 and 3 in QEMU)
#   BENCH_BOOT       the boot script (tests/dos/boot.sh)
#   BENCH_SKIP_DEPS  1: do not run tools/install-deps.sh

set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
case $build in /*) ;; *) build=$PWD/$build ;; esac
rounds=${BENCH_ROUNDS:-5}
runs=${BENCH_RUNS:-200}
repeats=${BENCH_REPEATS:-3}
[ "$rounds" -ge 1 ] 2>/dev/null || rounds=1
[ "$runs" -ge 1 ] 2>/dev/null || runs=200
[ "$repeats" -ge 1 ] 2>/dev/null || repeats=3
qemu_rounds=$((rounds < 3 ? rounds : 3))
boot=${BENCH_BOOT:-$root/tests/dos/boot.sh}

die() {
    echo "benchmark: $*" >&2
    exit 1
}

# Build what the figures need.
if [ "${BENCH_SKIP_DEPS:-0}" != 1 ]; then
    bash "$root/tools/install-deps.sh" || die "tools/install-deps.sh failed"
fi
mkdir -p "$build" || die "cannot make $build"
log=$build/benchmark-build.log
if ! { cmake -S "$root" -B "$build" -DRUK_DOS=ON -DBUILD_TESTING=ON &&
    cmake --build "$build" -j "$(nproc 2>/dev/null || echo 4)"; } >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    die "the build failed (whole log: $log)"
fi

com=$build/RUK.COM
map=$build/RUK.map
tools=$build/tests/dos/tools
for file in "$com" "$map" "$tools/MEMFREE.COM" "$tools/CLOCK.COM" "$tools/NOOP.COM" "$tools/SPIN.COM" "$tools/MARK.COM"; do
    [ -f "$file" ] || die "the build made no $file"
done
command -v dosbox >/dev/null || die "dosbox is not installed"

file_size=$(stat -c %s "$com")
# The budget that the build enforces (src/CMakeLists.txt), and the aim.
size_target=$(sed -n 's/^set(RUK_COM_BUDGET \([0-9]*\))$/\1/p' "$root/src/CMakeLists.txt")
[ -n "$size_target" ] || die "no RUK_COM_BUDGET in src/CMakeLists.txt"
size_aim=12288
qemu=${BENCH_QEMU:-1}
qemu_missing=""
if [ "$qemu" = 1 ]; then
    command -v qemu-system-i386 >/dev/null || qemu_missing="qemu-system-i386 is not installed"
    [ -f "$boot" ] || qemu_missing="there is no boot script $boot"
fi

qemu_ready() {  # whether the QEMU figures can be measured; says why not
    if [ "$qemu" != 1 ]; then
        echo "   not measured: BENCH_QEMU=$qemu"
    elif [ -n "$qemu_missing" ]; then
        echo "   not measured: $qemu_missing"
    else
        return 0
    fi
    return 1
}

verdict() {  # figure target: "met" when figure <= target
    if [ "$1" -le "$2" ]; then echo "target met"; else echo "target missed"; fi
}

echo "RUK benchmark ($(git -C "$root" describe --always --dirty 2>/dev/null || echo "no git"), $(date '+%Y-%m-%d %H:%M'))"
echo

# ---------------------------------------------------------------------------
# 1. Size, from the linker's map (RUK.map, cmake/DosProgram.cmake).  Its
# table of module segments gives the bytes of each object and library
# module by class: CODE is code, CONST and CONST2 the constants, other DATA
# the initialised data, BSS (the zeroed data, the stack, the scratch
# memory) lies behind the file.  A module's source names its subsystem.
# What the file holds besides the modules' pieces is alignment between
# them.  The map's symbols, the static ones included, give each function
# and each constant its size: up to the next symbol, or to the end of the
# module's segment.
# ---------------------------------------------------------------------------

echo "== 1. Size of RUK.COM"
awk -v file_size="$file_size" '
function hex(s,    i, v) {
    v = 0
    s = tolower(s)
    for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
    return v
}
function linear(a,    p) {
    p = index(a, ":")
    return hex(substr(a, 1, p - 1)) * 16 + hex(substr(a, p + 1))
}
function subsystem(module) {
    if (module ~ /\.lib\(/) return "library"
    if (module ~ /platform\/dos\/startup\.asm\.o$/) return "startup"
    if (module ~ /\/src\/core\//) return "core"
    if (module ~ /\/src\/console\//) return "console"
    if (match(module, /\/src\/commands\/[^\/]+\//)) return substr(module, RSTART + 5, RLENGTH - 6)
    if (module ~ /\/src\/platform\/dos\//) return "platform/dos"
    return "other"
}
function kind_of(segment, class) {
    if (class == "CODE") return "code"
    if (class == "BSS") return "bss"
    if (segment == "CONST" || segment == "CONST2") return "const"
    return "data"
}
function percent(n) { return sprintf("%5.1f%%", 100 * n / file_size) }
function plain(name) {
    gsub(/ __near/, "", name)
    return name
}
/^ *\+-+\+ *$/ { next }
/^ *\| +[A-Za-z ]+\| *$/ {
    section = $0
    gsub(/^ *\| +| +\| *$/, "", section)
    next
}
section == "Memory Map" && /^Module: / {
    module = substr($0, 9)
    if (match(module, /\([^()]*\)$/)) {
        file = substr(module, 1, RSTART - 1)
        inner = substr(module, RSTART + 1, RLENGTH - 2)
        if (file == inner) module = file
        else { n = split(file, parts, "/"); module = parts[n] "(" inner ")"; library_name[inner] = module }
    }
    next
}
section == "Memory Map" && /^[0-9a-f]+:[0-9a-f]+/ {
    symbols++
    at[symbols] = linear(substr($0, 1, 9))
    name[symbols] = substr($0, 16)
    owner_module[symbols] = module
    next
}
section == "Module Segments" {
    if (/^(Module +Segment|=+ |! = |c = |\* = )/ || /^ *$/) next
    if (substr($0, 1, 16) ~ / $/ && substr($0, 17, 1) ~ /[^ ]/) {
        if ($0 !~ /^ /) { current = substr($0, 1, 16); sub(/ +$/, "", current) }
    } else {
        current = $0
        sub(/ +$/, "", current)
        next
    }
    n = split(substr($0, 17), f, " ")
    address = f[3]
    sub(/[^0-9a-f:].*$/, "", address)
    module = (current in library_name) ? library_name[current] : current
    pieces++
    piece_module[pieces] = module
    piece_kind[pieces] = kind_of(f[1], f[2])
    piece_start[pieces] = linear(address)
    piece_end[pieces] = linear(address) + hex(f[n])
    next
}
END {
    for (p = 1; p <= pieces; p++) {
        who = subsystem(piece_module[p])
        size = piece_end[p] - piece_start[p]
        if (piece_start[p] < 256) size = piece_end[p] - 256    # the start-up: org 100h
        if (size <= 0) continue
        bytes[who, piece_kind[p]] += size
        kinds[piece_kind[p]] += size
        if (piece_kind[p] != "bss") total[who] += size
        seen[who] = 1
    }
    split("core console commands/text commands/time commands/screen commands/disk commands/system platform/dos startup library other", rows, " ")
    label["startup"] = "startup (platform/dos/startup.asm)"
    label["library"] = "Open Watcom library (clibs.lib)"
    label["other"] = "other sources"
    printf "   %-34s %7s %7s %7s %7s %7s\n", "by subsystem", "code", "const", "data", "bytes", "share"
    sum = 0
    for (r = 1; r in rows; r++) {
        who = rows[r]
        if (!(who in seen)) continue
        printf "   %-34s %7d %7d %7d %7d %7s\n", (who in label) ? label[who] : "src/" who,
            bytes[who, "code"], bytes[who, "const"], bytes[who, "data"], total[who], percent(total[who])
        sum += total[who]
    }
    between = file_size - sum
    if (between) printf "   %-34s %7s %7s %7s %7d %7s\n", "between modules (alignment)", "-", "-", "-", between, percent(between)
    printf "   %-34s %7d %7d %7d %7d %7s\n", "total", kinds["code"], kinds["const"], kinds["data"], sum + between, percent(sum + between)
    print ""
    printf "   %-34s %7s %7s\n", "by kind", "bytes", "share"
    printf "   %-34s %7d %7s\n", "code (CODE)", kinds["code"], percent(kinds["code"])
    printf "   %-34s %7d %7s\n", "constant data (CONST, CONST2)", kinds["const"], percent(kinds["const"])
    printf "   %-34s %7d %7s\n", "other data (_DATA)", kinds["data"], percent(kinds["data"])
    if (between) printf "   %-34s %7d %7s\n", "between modules (alignment)", between, percent(between)
    printf "   %-34s %7d %7s\n", "total", file_size, percent(file_size)
    print ""
    # Each symbol is as long as the way to the next one, within the piece
    # of its module that holds it.
    for (i = 1; i <= symbols; i++) {
        piece = 0
        for (p = 1; p <= pieces; p++)
            if (piece_module[p] == owner_module[i] && at[i] >= piece_start[p] && at[i] < piece_end[p]) piece = p
        if (!piece) continue
        end = piece_end[piece]
        for (k = 1; k <= symbols; k++) if (at[k] > at[i] && at[k] < end) end = at[k]
        size = end - at[i]
        kind = piece_kind[piece]
        who = subsystem(owner_module[i])
        if (kind == "const" && size > biggest_const) { biggest_const = size; biggest_const_name = name[i]; biggest_const_owner = who }
        if (kind == "bss" && size > biggest_bss) { biggest_bss = size; biggest_bss_name = name[i]; biggest_bss_owner = who }
        if (kind == "code") { functions++; function_size[functions] = size; function_name[functions] = name[i]; function_owner[functions] = who }
    }
    if (biggest_const) printf "   the largest constant: %s, %d bytes, %s\n", plain(biggest_const_name), biggest_const, biggest_const_owner
    printf "   not in the file: %d bytes of zeroed data, stack and scratch memory (the largest: %s, %d bytes, %s)\n",
        kinds["bss"], plain(biggest_bss_name), biggest_bss, biggest_bss_owner
    for (i = 2; i <= functions; i++)
        for (k = i; k > 1 && function_size[k] > function_size[k - 1]; k--) {
            t = function_size[k]; function_size[k] = function_size[k - 1]; function_size[k - 1] = t
            t = function_name[k]; function_name[k] = function_name[k - 1]; function_name[k - 1] = t
            t = function_owner[k]; function_owner[k] = function_owner[k - 1]; function_owner[k - 1] = t
        }
    print ""
    printf "   %-18s %7s %7s  %s\n", "the largest", "bytes", "share", "function"
    for (i = 1; i <= functions && i <= 15; i++)
        printf "   %-18s %7d %7s  %s\n", function_owner[i], function_size[i], percent(function_size[i]), plain(function_name[i])
}' "$map" || die "the size analysis failed"

size_verdict=$(verdict "$file_size" "$size_target")
echo
printf "   RUK.COM: %d bytes; budget %d bytes (the build enforces it): %s" "$file_size" "$size_target" "$size_verdict"
if [ "$file_size" -le "$size_aim" ]; then
    printf "; aim %d bytes: reached\n" "$size_aim"
else
    printf "; aim %d bytes: %d bytes to go\n" "$size_aim" $((file_size - size_aim))
fi
echo

# ---------------------------------------------------------------------------
# 2. Instructions per call, under QEMU on FreeDOS.  With -singlestep each
# translated block is one instruction, and -d exec,nochain logs every
# block as it executes, with its code segment's base, into a pipe that awk
# reads as QEMU writes it.  MARK runs before each call and writes 4Dh to
# port 80h, which QEMU's trace of device writes (trace event
# memory_region_ops_write, into the same log) shows right behind the block
# of MARK's OUT instruction: that block names MARK's segment, and the
# first block after the mark at offset 100h of that segment (every .COM
# program loads there, into the same free block) is the entry of the
# program after it.  From there on, a block in that
# segment is the program's own; any other is DOS or the BIOS working for
# it, counted when the program runs again afterwards, so that what DOS
# does after the program's last instruction (its end, the shell, the next
# load) is not counted, until the next program enters at 100h.  "Between
# marks" counts everything from one mark to the next, the shell included.
# Each command runs $repeats times and the fewest count: a timer interrupt
# that falls into a call adds the BIOS's handler to it.
# ---------------------------------------------------------------------------

trace_commands=('Z "x"' 'R 5 /W3' 'E' 'H')
declare -A own_count dos_count all_count
noop_all=""
echo "== 2. Instructions per call (QEMU on FreeDOS, every instruction traced)"
if qemu_ready; then
    trace=$build/benchmark-trace
    rm -rf "$trace"
    mkdir -p "$trace/c" || die "cannot make $trace"
    cp "$com" "$trace/c/RUK.COM"
    cp "$tools/MARK.COM" "$tools/NOOP.COM" "$trace/c/"
    {
        printf '@echo off\r\n'
        printf 'RUK Z "x" /V-\r\n'  # the first run shows the banner: not measured
        for command in "${trace_commands[@]}"; do
            for ((i = 0; i < repeats; i++)); do printf 'MARK\r\nRUK %s\r\n' "$command"; done
        done
        for ((i = 0; i < repeats; i++)); do printf 'MARK\r\nNOOP\r\n'; done
        printf 'MARK\r\necho done>DONE.TXT\r\n'
    } >"$trace/c/TEST.BAT"
    mkfifo "$trace/log" || die "cannot make the pipe $trace/log"
    awk '
    function hexval(s,    i, v) {
        v = 0
        for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
        return v
    }
    BEGIN { FS = "[][/]" }    # Trace 0: HOST [CS-BASE/PC/FLAGS/CFLAGS]
    # MARK wrote to port 80h: the block before named its segment.
    /^memory_region_ops_write .* addr 0x80 value 0x4d size 1 / {
        if (mode == 3) { print own, dos, all; windows++ }
        if (mode != 1) { mark = cs; entry = sprintf("%08x", hexval(cs) + 256) }
        mode = 1
        next
    }
    substr($0, 1, 5) != "Trace" { next }
    {
        cs = $2
        if (mode == 0) next
        if (mode == 1) { mode = 2; all = 0 }
        all++
        if (mode == 2) {
            if (cs == mark && $3 == entry) { mode = 3; own = 1; dos = 0; pending = 0 }
        } else if (mode == 3) {
            if (cs != mark) pending++
            else if ($3 == entry) { print own, dos, all - 1; mode = 4; windows++ }
            else { own++; dos += pending; pending = 0 }
            if (cs == mark && windows == 0) { at[$3]++; base = cs }    # the first call, by address
        }
    }
    END { for (pc in at) printf "%d %d\n", hexval(pc) - hexval(base), at[pc] >"'"$trace/first.txt"'" }' \
        "$trace/log" >"$trace/counts.txt" &
    counter=$!
    RUK_BOOT_WAIT=600 RUK_QEMU_OPTIONS="-singlestep -d exec,nochain,trace:memory_region_ops_write -D $trace/log" bash "$boot" freedos "$trace/c" 900 \
        >"$trace/boot.log" 2>&1
    booted=$?
    # If QEMU never opened the pipe, awk still waits for a writer: one that
    # writes nothing ends it.
    [ $booted -eq 0 ] || timeout 5 bash -c 'exec 3>"$1"' _ "$trace/log"
    wait "$counter"
    mapfile -t windows <"$trace/counts.txt"
    if [ ! -f "$trace/c/DONE.TXT" ] && [ ! -f "$trace/c/done.txt" ]; then
        echo "   not measured: the traced boot did not finish (see $trace)"
    elif [ ${#windows[@]} -ne $((repeats * (${#trace_commands[@]} + 1))) ]; then
        echo "   not measured: the trace held ${#windows[@]} calls, not $((repeats * (${#trace_commands[@]} + 1))) (see $trace)"
    else
        printf "   %-22s %12s %12s %12s %16s\n" "" "RUK's own" "DOS, BIOS" "the call" "between marks"
        w=0
        fewest() { printf '%s\n' "$@" | sort -n | head -n 1; }
        for command in "${trace_commands[@]}" NOOP; do
            owns=() doses=() alls=()
            for ((i = 0; i < repeats; i++)); do
                read -r o d a <<<"${windows[$w]}"
                owns+=("$o") doses+=("$d") alls+=("$a")
                w=$((w + 1))
            done
            own_count[$command]=$(fewest "${owns[@]}")
            dos_count[$command]=$(fewest "${doses[@]}")
            all_count[$command]=$(fewest "${alls[@]}")
            if [ "$command" = NOOP ]; then name="NOOP (only ends)"; else name="RUK $command"; fi
            printf "   %-22s %12d %12d %12d %16d\n" "$name" "${own_count[$command]}" "${dos_count[$command]}" \
                $((own_count[$command] + dos_count[$command])) "${all_count[$command]}"
        done
        z_own=${own_count['Z "x"']}
        z_verdict=$(verdict "$z_own" 900)
        echo "   (the fewest of $repeats calls each; between marks: the shell's next line and the program's"
        echo "   load and end as well; NOOP's row is what any program costs there)"
        echo "   RUK Z \"x\": $z_own of its own instructions; target at most 900: $z_verdict"
        # The first call of Z "x" by function: each executed address goes to
        # the symbol at or below it in the map (the program is linked at its
        # offsets; the map names static functions too).
        if [ -s "$trace/first.txt" ]; then
            echo "   its first call by function (own instructions):"
            # The entry at 100h has no symbol of its own.
            { echo "S 0100 start-up (platform/dos/startup.asm)"
              sed -n 's/^0000:\([0-9a-f]*\)[ *+s] *\(.*\)$/S \1 \2/p' "$map" | sed 's/ __near//g'; } | sort -k2,2 |
                cat - "$trace/first.txt" | awk '
                function hexval(s,    i, v) {
                    v = 0
                    for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
                    return v
                }
                $1 == "S" { n++; address[n] = hexval($2); name[n] = substr($0, length($2) + 4); next }
                {
                    lo = 1; hi = n
                    while (lo < hi) { mid = int((lo + hi + 1) / 2); if (address[mid] <= $1) lo = mid; else hi = mid - 1 }
                    count[name[lo]] += $2
                }
                END { for (f in count) printf "%d %s\n", count[f], f }' | sort -rn | head -n 12 |
                awk '{ n = $1; $1 = ""; printf "   %8d %s\n", n, $0 }'
        fi
    fi
fi
echo

# ---------------------------------------------------------------------------
# 3 and 4 in DOSBox: one session.  MEMFREE appends the memory it found to
# BENCH.TXT, started directly and under RUK X.  CLOCK appends the timer's
# tick count and counter (the time base of the DOS clock, read to the
# microsecond) around each generated batch file of $runs calls: no loop,
# since DOSBox's shell has no FOR and GOTO would cost time of its own.
# Three programs run the same line: NOOP (it only ends), NOOP padded to
# RUK's size (what loading those bytes costs) and RUK.  The session runs
# the emulated processor at a fixed speed, so that the DOS clock counts
# the instructions a call runs: under the tests' cycles=max, DOSBox raises
# and lowers the speed with the host's load, and the same work takes more
# or less emulated time from one round to the next.  Each program's rounds
# come in one block; the first is not counted, and of the rounds after it
# the best counts.  Around each pair of clock readings the shell
# writes a marker file, whose time on the host gives the wall time of the
# same interval: the emulated clock does not see all of the host's work
# (loading, the shell), so the two differ.  Last, SPIN runs a known number
# of instructions, which turns the times of a call into instructions.
# ---------------------------------------------------------------------------

scratch=$build/benchmark
rm -rf "$scratch"
mkdir -p "$scratch/c" "$scratch/home" || die "cannot make $scratch"
drive=$scratch/c
cp "$com" "$drive/RUK.COM"
cp "$tools/MEMFREE.COM" "$tools/CLOCK.COM" "$tools/NOOP.COM" "$tools/SPIN.COM" "$drive/"
cp "$tools/NOOP.COM" "$drive/PADDED.COM"
truncate -s "$file_size" "$drive/PADDED.COM"

programs="NOOP PADDED RUK"
for program in $programs; do
    {
        printf '@echo off\r\n'
        for ((i = 0; i < runs; i++)); do printf '%s R 5 /W3\r\n' "$program"; done
    } >"$drive/${program:0:1}S.BAT"
done
{
    printf '@echo off\r\n'
    printf 'MEMFREE DIRECT\r\n'
    printf 'RUK X "MEMFREE.COM" UNDERX\r\n'
    printf 'echo X=%%RUK%%>>BENCH.TXT\r\n'
    printf 'CLOCK /R\r\n'
    for program in $programs; do
        for ((round = 0; round <= rounds; round++)); do
            p=${program:0:1}$round
            printf 'echo x>W%sA.TXT\r\nCLOCK %sA\r\ncall %sS.BAT\r\nCLOCK %sB\r\necho x>W%sB.TXT\r\n' \
                "$p" "$p" "${program:0:1}" "$p" "$p"
        done
    done
    printf 'CLOCK SA\r\nSPIN\r\nCLOCK SB\r\n'
    printf 'echo R=%%RUK%%>>BENCH.TXT\r\n'
} >"$drive/BENCH.BAT"

sed -n '/^cat >"$scratch\/dosbox.conf"/,/^EOF$/p' "$root/tests/dos/run-case.sh" | sed '1d;$d' >"$scratch/dosbox.conf"
grep -q '^cycles=max' "$scratch/dosbox.conf" || die "no DOSBox configuration found in tests/dos/run-case.sh"
speed=50000  # instructions an emulated millisecond
sed -i "s/^cycles=max\$/cycles=fixed $speed/" "$scratch/dosbox.conf"

echo "== 3. Cost of a call, and 4. memory under X: DOSBox ($(dosbox -version 2>/dev/null | grep -o 'version [0-9.a-z-]*' | head -n 1 || echo dosbox), cycles=fixed $speed, one session)"
(
    cd "$scratch" &&
        HOME=$scratch/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
            timeout -s KILL 900 dosbox -conf "$scratch/dosbox.conf" \
            -c "mount c \"$drive\"" -c "c:" -c "call BENCH.BAT" -c "exit"
) >"$scratch/dosbox.log" 2>&1
report=$(find "$drive" -maxdepth 1 -iname BENCH.TXT -print -quit)
[ -n "$report" ] || die "DOSBox wrote no BENCH.TXT (see $scratch)"

value() {  # what follows label= in BENCH.TXT, empty when absent
    sed -n "s/^$1=\([0-9 ]*\)\r*$/\1/p" "$report" | head -n 1
}

echo "   3. Cost of a call: $runs calls of 'R 5 /W3' from a generated batch file, the best of"
echo "      $rounds rounds after one that does not count (below each: every round's DOS clock [wall], ms)"
printf "   %-34s %12s %11s %12s\n" "" "DOS clock" "a call" "wall"
# interval LABEL: "clock-ms wall-ms" of one pair of readings, or nothing.
interval() {
    local a b wa wb
    a=$(value "$1A")
    b=$(value "$1B")
    wa=$(find "$drive" -maxdepth 1 -iname "W$1A.TXT" -printf '%T@' -quit)
    wb=$(find "$drive" -maxdepth 1 -iname "W$1B.TXT" -printf '%T@' -quit)
    [ -n "$a" ] && [ -n "$b" ] || return
    awk -v a="$a" -v b="$b" -v wa="${wa:-0}" -v wb="${wb:-0}" 'BEGIN {
        split(a, x, " "); split(b, y, " ")
        ticks = y[1] - x[1]
        if (ticks < 0) ticks += 1573040                 # past midnight
        units = ticks * 65536 + x[2] - y[2]             # 1193182 a second
        printf "%.2f %.2f\n", units * 1000 / 1193182, (wb - wa) * 1000
    }'
}
declare -A best best_wall
for program in $programs; do
    p=${program:0:1}
    all=""
    for ((round = 0; round <= rounds; round++)); do
        read -r ms wall <<<"$(interval "$p$round")"
        [ -n "${ms:-}" ] || continue
        all+=" $ms [$wall]"
        [ "$round" -eq 0 ] && continue
        if [ -z "${best[$p]:-}" ] || awk -v t="$ms" -v b="${best[$p]}" 'BEGIN { exit !(t < b) }'; then
            best[$p]=$ms
            best_wall[$p]=$wall
        fi
    done
    case $program in
        NOOP) name="NOOP (a program that only ends)" ;;
        PADDED) name="NOOP padded to RUK's size" ;;
        RUK) name="RUK" ;;
    esac
    if [ -n "${best[$p]:-}" ]; then
        printf "   %-34s %9.1f ms %8.3f ms %9.1f ms\n" "$name" "${best[$p]}" \
            "$(awk -v t="${best[$p]}" -v n="$runs" 'BEGIN { print t / n }')" "${best_wall[$p]}"
        printf "   %-34s%s\n" "" "$all"
    else
        printf "   %-34s not measured\n" "$name"
    fi
done
r_result=$(value R)
[ "$r_result" = 8 ] || echo "   (RUK left RUK=${r_result:-nothing}, not 8: the calls may not have run)"
if [ -n "${best[N]:-}" ] && [ -n "${best[R]:-}" ]; then
    ratio=$(awk -v r="${best[R]}" -v n="${best[N]}" 'BEGIN { printf "%.2f", (n > 0 ? r / n : 0) }')
    wall_ratio=$(awk -v r="${best_wall[R]}" -v n="${best_wall[N]}" 'BEGIN { printf "%.2f", (n > 0 ? r / n : 0) }')
    ratio_verdict=$(awk -v r="${best[R]}" -v n="${best[N]}" 'BEGIN { v = (n > 0 && r <= 1.2 * n) ? "target met" : "target missed"; print v }')
    echo "   RUK against NOOP by the DOS clock: ratio $ratio (by wall time $wall_ratio); target at most 1.20: $ratio_verdict"
    read -r spin _ <<<"$(interval S)"
    if [ -n "${spin:-}" ]; then
        awk -v s="$spin" -v r="${best[R]}" -v n="${best[N]}" -v runs="$runs" 'BEGIN {
            rate = 16 * 65536 / s                       # instructions a millisecond
            noop = n / runs * rate; ruk = (r - n) / runs * rate
            printf "   in instructions (SPIN ran %d in %.2f ms: %.0f a millisecond):\n", 16 * 65536, s, rate
            printf "   %-38s %7.0f\n", "a call of NOOP (loading and ending)", noop
            printf "   %-38s %7.0f\n", "the work of RUK in a call", ruk
            printf "   %-38s %7.0f\n", "what a ratio of 1.20 leaves for it", 0.2 * noop
        }'
    fi
else
    echo "   not measured: BENCH.TXT lacks clock readings (see $scratch)"
fi
echo

direct=$(value DIRECT)
under_x=$(value UNDERX)
x_result=$(value X)
echo "   4. Conventional memory a child finds free"
if [ -z "$direct" ] || [ -z "$under_x" ]; then
    echo "   not measured: BENCH.TXT holds no DIRECT or UNDERX line (see $scratch)"
else
    loss=$((direct - under_x))
    loss_target=$((file_size + 4096))
    loss_verdict=$(verdict "$loss" "$loss_target")
    # What RUK keeps under X: up to the end of its stack (platform/dos/exec.asm).
    in_memory=$(sed -n 's/^0000:\([0-9a-f]*\)[ *+s] *_stack_top$/\1/p' "$map")
    printf "   %-40s %7d bytes (%d KB)\n" "started directly from the batch file" "$direct" $((direct / 1024))
    printf "   %-40s %7d bytes (%d KB)\n" "started by RUK X" "$under_x" $((under_x / 1024))
    printf "   %-40s %7d bytes\n" "the child loses" "$loss"
    if [ -n "$in_memory" ]; then
        in_memory=$((16#$in_memory))
        printf "   %-40s %7d bytes (program prefix, file, zeroed data, stack)\n" "  RUK.COM in memory" "$in_memory"
        printf "   %-40s %7d bytes (environment, control blocks)\n" "  the rest" $((loss - in_memory))
    fi
    [ "$x_result" = 0 ] || echo "   (RUK X left RUK=${x_result:-nothing}, not 0: the child may not have run)"
    echo "   target: at most the file size plus 4 KB, $loss_target bytes: $loss_verdict"
fi
echo

# ---------------------------------------------------------------------------
# 3 in QEMU: each DOS boots once and runs, in the same batch file, $runs
# calls each of NOOP, of NOOP padded to RUK's size and of RUK R 5 /W3 from
# generated batch files, in $qemu_rounds rounds, timed by CLOCK.  QEMU
# counts the emulated machine's time by the instructions it executes
# (-icount in tests/dos/boot.sh), so these are the times of that machine,
# the same from one run to the next, whatever the host's load; the best
# round counts.  The padded NOOP tells what loading RUK's bytes costs from
# what RUK's work does.
# ---------------------------------------------------------------------------

qemu_doses=(freedos msdos4 4dos svarcom)
declare -A qemu_name=([freedos]="FreeDOS (FreeCOM)" [msdos4]="MS-DOS 4.00" [4dos]="4DOS on FreeDOS" [svarcom]="SvarCOM on FreeDOS")
declare -A qemu_ratio qemu_ruk qemu_noop qemu_padded
echo "== 3. (continued) Cost of a call in QEMU: $runs calls each, the best of $qemu_rounds rounds, by the emulated machine's clock"
if qemu_ready; then
    printf "   %-22s %12s %12s %12s %12s %8s\n" "" "NOOP" "NOOP padded" "RUK" "RUK a call" "ratio"
    for dos in "${qemu_doses[@]}"; do
        q=$build/benchmark-$dos
        rm -rf "$q"
        mkdir -p "$q/c" || die "cannot make $q"
        cp "$com" "$q/c/RUK.COM"
        cp "$tools/CLOCK.COM" "$tools/NOOP.COM" "$q/c/"
        cp "$tools/NOOP.COM" "$q/c/PADDED.COM"
        truncate -s "$file_size" "$q/c/PADDED.COM"
        for program in NOOP PADDED RUK; do
            {
                printf '@echo off\r\n'
                for ((i = 0; i < runs; i++)); do printf '%s R 5 /W3\r\n' "$program"; done
            } >"$q/c/${program:0:1}S.BAT"
        done
        {
            printf '@echo off\r\nCLOCK /R\r\nRUK Z "x" /V-\r\n'  # the first run shows the banner
            # Each round in another order: a shell may take longer for the
            # same line at one place of its batch file than at another.
            order=(NOOP PADDED RUK)
            for ((round = 1; round <= qemu_rounds; round++)); do
                for ((k = 0; k < 3; k++)); do
                    program=${order[$(((k + round - 1) % 3))]}
                    p=${program:0:1}$round
                    printf 'CLOCK %sA\r\ncall %sS.BAT\r\nCLOCK %sB\r\n' "$p" "${program:0:1}" "$p"
                done
            done
            printf 'echo R=%%RUK%%>>BENCH.TXT\r\n'
        } >"$q/c/TEST.BAT"
        bash "$boot" "$dos" "$q/c" 900 >"$q/boot.log" 2>&1
        report=$(find "$q/c" -maxdepth 1 -iname BENCH.TXT -print -quit)
        best_n="" best_p="" best_r=""
        if [ -n "$report" ]; then
            smaller() { [ -n "$1" ] && { [ -z "$2" ] || awk -v t="$1" -v b="$2" 'BEGIN { exit !(t < b) }'; }; }
            for ((round = 1; round <= qemu_rounds; round++)); do
                read -r n _ <<<"$(interval "N$round")"
                read -r pad _ <<<"$(interval "P$round")"
                read -r r _ <<<"$(interval "R$round")"
                smaller "${n:-}" "$best_n" && best_n=$n
                smaller "${pad:-}" "$best_p" && best_p=$pad
                smaller "${r:-}" "$best_r" && best_r=$r
            done
        fi
        if [ -n "$best_n" ] && [ -n "$best_p" ] && [ -n "$best_r" ]; then
            qemu_noop[$dos]=$best_n
            qemu_padded[$dos]=$best_p
            qemu_ruk[$dos]=$best_r
            qemu_ratio[$dos]=$(awk -v r="$best_r" -v n="$best_n" 'BEGIN { printf "%.2f", (n > 0 ? r / n : 0) }')
            printf "   %-22s %9.1f ms %9.1f ms %9.1f ms %9.2f ms %8s\n" "${qemu_name[$dos]}" "$best_n" "$best_p" "$best_r" \
                "$(awk -v t="$best_r" -v n="$runs" 'BEGIN { print t / n }')" "${qemu_ratio[$dos]}"
            r_result=$(value R)
            [ "$r_result" = 8 ] || echo "   (RUK left RUK=${r_result:-nothing}, not 8: the calls may not have run)"
        else
            printf "   %-22s not measured (see %s)\n" "${qemu_name[$dos]}" "$q"
        fi
    done
    echo "   target: a ratio (RUK against NOOP) of at most 1.20 on each"
fi
echo

# ---------------------------------------------------------------------------
# 5. The host test suite.
# ---------------------------------------------------------------------------

echo "== 5. Host test suite (ctest -L host)"
host_time() {  # ctest arguments...: the wall time, then the summary line
    local t0 t1 out status
    t0=$(date +%s%N)
    out=$(ctest --test-dir "$build" -L host "$@" 2>&1)
    status=$?
    t1=$(date +%s%N)
    printf "%d.%03d s; %s" $(((t1 - t0) / 1000000000)) $((((t1 - t0) / 1000000) % 1000)) \
        "$(echo "$out" | grep -E 'tests passed|tests failed' | head -n 1)"
    [ $status -eq 0 ] || printf " (ctest status %d)" $status
    echo
}
serial=$(host_time)
parallel=$(host_time -j8)
host_serial=${serial%%;*}
host_parallel=${parallel%%;*}
printf "   %-40s %s\n" "one at a time" "$serial"
printf "   %-40s %s\n" "eight at a time (-j8)" "$parallel"
echo

echo "== Summary"
printf "   %-40s %s\n" "size: at most $size_target bytes" "$file_size bytes, $size_verdict (aim $size_aim)"
for command in "${trace_commands[@]}"; do
    if [ -n "${own_count[$command]:-}" ]; then
        extra=""
        [ "$command" = 'Z "x"' ] && extra=" (at most 900: $z_verdict)"
        printf "   %-40s %s\n" "instructions, RUK $command" \
            "${own_count[$command]} of RUK's own$extra, ${dos_count[$command]} in DOS and the BIOS"
    else
        printf "   %-40s %s\n" "instructions, RUK $command" "not measured"
    fi
done
if [ -n "${ratio:-}" ]; then
    printf "   %-40s %s\n" "per-call ratio, DOSBox: at most 1.20" "$ratio by the DOS clock, $ratio_verdict; $wall_ratio by wall time"
fi
for dos in "${qemu_doses[@]}"; do
    if [ -n "${qemu_ratio[$dos]:-}" ]; then
        printf "   %-40s %s\n" "per-call ratio, ${qemu_name[$dos]}" "${qemu_ratio[$dos]}, $(awk -v r="${qemu_ratio[$dos]}" 'BEGIN { print (r <= 1.2 ? "target met" : "target missed") }') (NOOP padded to RUK's size: $(awk -v p="${qemu_padded[$dos]}" -v n="${qemu_noop[$dos]}" 'BEGIN { printf "%.2f", (n > 0 ? p / n : 0) }'))"
    else
        printf "   %-40s %s\n" "per-call ratio, ${qemu_name[$dos]}" "not measured"
    fi
done
if [ -n "${loss:-}" ]; then
    printf "   %-40s %s\n" "child's loss: at most $loss_target bytes" "$loss bytes, $(verdict "$loss" "$loss_target")"
fi
printf "   %-40s %s\n" "host test suite" "$host_serial one at a time, $host_parallel with -j8"
