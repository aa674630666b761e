#!/usr/bin/env bash
# The figures by which RUK is judged, in one run:
#
#   1. the size of RUK.COM against its target (RUK_COM_TARGET in
#      src/CMakeLists.txt) and the aim below it, beside the budget that the
#      build enforces (RUK_COM_BUDGET), split by subsystem and by kind of
#      bytes, and its largest functions;
#   2. the instructions a call executes, RUK's own and those of DOS and the
#      BIOS apart, for Z "x", R 5 /W3, E and H: counted under QEMU on
#      FreeDOS, which traces every instruction it executes; the first call
#      of Z "x" by function;
#   3. the cost of a call: 200 calls of RUK R 5 /W3 beside 200 calls of a
#      program that only ends, each pair in one session: DOSBox (by its
#      DOS clock at a fixed speed, and by wall time); DOSBox-X's own DOS on
#      its 8086 and its 286 (tests/dos/dosbox-x.sh's machines, whose clock
#      counts the instructions run); FreeDOS, MS-DOS 4.00, 4DOS and
#      SvarCOM in QEMU, and MS-DOS 4.00 and FreeDOS booted on DOSBox-X's
#      8086 (by the emulated machine's clock);
#   4. the conventional memory a child finds under RUK X, beside a direct
#      start from the batch file, in the DOSBox session;
#   5. the wall time of the host test suite.
#
# Each target is printed with its figure and a verdict, and all of them
# side by side at the end.  A missed target is reported, not an error: the
# script fails only when it cannot measure.  It builds what it needs first
# (tools/install-deps.sh, then cmake); the DOS tools it runs (MEMFREE,
# CLOCK, NOOP, SPIN, MARK) are built with the DOS tests' tools in
# tests/dos/tools.  The DOSes that boot, in QEMU and on DOSBox-X, boot
# through tests/dos/boot.sh.
#
#   tools/benchmark.sh [BUILD-FOLDER]      (default: build in the checkout)
#
# Environment:
#   BENCH_ROUNDS     counted rounds of each timed batch file, after one
#                    round that does not count; the best counts (5 in
#                    DOSBox and DOSBox-X's own DOS, at most 3 on the DOSes
#                    that boot, where no round is left out)
#   BENCH_RUNS       calls in each timed batch file (200)
#   BENCH_REPEATS    traced calls of each command; the fewest count (3)
#   BENCH_QEMU       0: leave out the QEMU figures (2, and 3 in QEMU)
#   BENCH_DOSBOX_X   0: leave out the DOSBox-X figures (3 on DOSBox-X)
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
# The size that RUK.COM is judged by and the budget that the build
# enforces, both from src/CMakeLists.txt; the aim, a step below the
# target, is the benchmark's own.
cmake_number() {  # variable: its value in src/CMakeLists.txt
    sed -n "s/^set($1 \([0-9]*\))\$/\1/p" "$root/src/CMakeLists.txt" | head -n 1
}
size_target=$(cmake_number RUK_COM_TARGET)
size_budget=$(cmake_number RUK_COM_BUDGET)
[ -n "$size_target" ] || die "no RUK_COM_TARGET in src/CMakeLists.txt"
[ -n "$size_budget" ] || die "no RUK_COM_BUDGET in src/CMakeLists.txt"
size_aim=10240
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
# module's segment.  The target is RUK_COM_TARGET of src/CMakeLists.txt.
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
    # Below 100h lies the program prefix, which DOS builds and the file
    # does not hold: the code from 100h is the entry, which has no name.
    if (at[symbols] < 256) { at[symbols] = 256; name[symbols] = "(the entry at 100h)" }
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
printf "   RUK.COM: %d bytes; target at most %d bytes (RUK_COM_TARGET): %s" "$file_size" "$size_target" "$size_verdict"
[ "$file_size" -le "$size_target" ] || printf ", %d bytes over" $((file_size - size_target))
echo
if [ "$file_size" -le "$size_aim" ]; then
    printf "   aim %d bytes: reached\n" "$size_aim"
else
    printf "   aim %d bytes: %d bytes to go\n" "$size_aim" $((file_size - size_aim))
fi
printf "   the build's budget (RUK_COM_BUDGET, the build fails above it): %d bytes, %d left\n" \
    "$size_budget" $((size_budget - file_size))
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
# that falls into a call adds the BIOS's handler to it.  A string
# instruction with a REP prefix executes once for each element it moves,
# and the trace shows each time as a block at the same address: RUK's own
# count takes them all, as the time they cost; "REP once" counts such an
# instruction once (a repetition: a block at the address of the block
# before, where RUK.COM holds a REP prefix, behind a segment's at most).
# The target is 700 of RUK's own instructions for Z "x", every repetition
# counted.
# ---------------------------------------------------------------------------

trace_commands=('Z "x"' 'R 5 /W3' 'E' 'H')
declare -A own_count dos_count all_count rep_count
z_target=700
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
    # RUK.COM's bytes, one a line in hex: where its REP prefixes are.
    od -An -v -tx1 "$com" | tr -s ' ' '\n' | sed '/^$/d' >"$trace/bytes.txt"
    awk -v bytes="$trace/bytes.txt" '
    function hexval(s,    i, v) {
        v = 0
        for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
        return v
    }
    function repeated(pc,    off, b) {  # whether the instruction at pc has a REP prefix
        off = hexval(pc) - hexval(cs) - 256
        b = byte[off]
        if (b == "f2" || b == "f3") return 1
        return (b == "26" || b == "2e" || b == "36" || b == "3e") && (byte[off + 1] == "f2" || byte[off + 1] == "f3")
    }
    BEGIN {
        FS = "[][/]"    # Trace 0: HOST [CS-BASE/PC/FLAGS/CFLAGS]
        while ((getline b <bytes) > 0) byte[size++] = b
    }
    # MARK wrote to port 80h: the block before named its segment.
    /^memory_region_ops_write .* addr 0x80 value 0x4d size 1 / {
        if (mode == 3) { print own, dos, all, reps; windows++ }
        if (mode != 1) { mark = cs; entry = sprintf("%08x", hexval(cs) + 256) }
        mode = 1
        next
    }
    substr($0, 1, 5) != "Trace" { next }
    {
        cs = $2
        block = cs "/" $3
        again = (block == last)
        last = block
        if (mode == 0) next
        if (mode == 1) { mode = 2; all = 0 }
        all++
        if (mode == 2) {
            if (cs == mark && $3 == entry) {
                mode = 3; own = 1; dos = 0; pending = 0; reps = 0
                if (windows == 0) { at[$3]++; base = cs }
            }
        } else if (mode == 3) {
            if (cs != mark) pending++
            else if ($3 == entry) { print own, dos, all - 1, reps; mode = 4; windows++ }
            else {
                own++; dos += pending; pending = 0
                repetition = again && repeated($3)
                reps += repetition
                if (windows == 0) { at[$3]++; rep_at[$3] += repetition }    # the first call, by address
            }
        }
    }
    END { for (pc in at) printf "%d %d %d\n", hexval(pc) - hexval(base), at[pc], rep_at[pc] >"'"$trace/first.txt"'" }' \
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
        printf "   %-22s %11s %10s %11s %11s %15s\n" "" "RUK's own" "REP once" "DOS, BIOS" "the call" "between marks"
        w=0
        fewest() { printf '%s\n' "$@" | sort -n | head -n 1; }
        for command in "${trace_commands[@]}" NOOP; do
            owns=() doses=() alls=() onces=()
            for ((i = 0; i < repeats; i++)); do
                read -r o d a r <<<"${windows[$w]}"
                owns+=("$o") doses+=("$d") alls+=("$a") onces+=($((o - r)))
                w=$((w + 1))
            done
            own_count[$command]=$(fewest "${owns[@]}")
            dos_count[$command]=$(fewest "${doses[@]}")
            all_count[$command]=$(fewest "${alls[@]}")
            rep_count[$command]=$(fewest "${onces[@]}")
            if [ "$command" = NOOP ]; then name="NOOP (only ends)"; else name="RUK $command"; fi
            printf "   %-22s %11d %10d %11d %11d %15d\n" "$name" "${own_count[$command]}" "${rep_count[$command]}" \
                "${dos_count[$command]}" $((own_count[$command] + dos_count[$command])) "${all_count[$command]}"
        done
        z_own=${own_count['Z "x"']}
        z_verdict=$(verdict "$z_own" "$z_target")
        echo "   (the fewest of $repeats calls each; RUK's own counts a REP string instruction once for each"
        echo "   element, as it executes, REP once counts it once; the call: RUK's own and DOS's; between"
        echo "   marks: the shell's next line and the program's load and end as well; NOOP's row is what"
        echo "   any program costs there)"
        printf "   RUK Z \"x\": %d of its own instructions (%d with a REP once); target at most %d: %s" \
            "$z_own" "${rep_count['Z "x"']}" "$z_target" "$z_verdict"
        [ "$z_own" -le "$z_target" ] || printf ", %d over" $((z_own - z_target))
        echo
        # The first call of Z "x" by function: each executed address goes to
        # the symbol at or below it in the map (the program is linked at its
        # offsets; the map names static functions too).
        if [ -s "$trace/first.txt" ]; then
            echo "   its first call by function, every function it ran (the map's symbols, static ones included):"
            printf "   %8s %8s  %s\n" "own" "REP'd" "function"
            # The entry at 100h has no symbol of its own.
            { echo "S 0100 (the entry at 100h, platform/dos/startup.asm)"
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
                    repeated[name[lo]] += $3
                }
                END { for (f in count) printf "%d %d %s\n", count[f], repeated[f], f }' | sort -k1,1rn -k3 |
                awk '{ n = $1; r = $2; $1 = ""; $2 = ""; sub(/^ +/, ""); total += n; reps += r
                       printf "   %8d %8s  %s\n", n, (r ? r : ""), $0 }
                     END { printf "   %8d %8s  %s\n", total, (reps ? reps : ""), "in all (REP'"'"'d: the repetitions of a REP string instruction among them)" }'
        fi
    fi
fi
echo

# ---------------------------------------------------------------------------
# 3. The cost of a call.  Three programs run the same line $runs times from
# a generated batch file: NOOP (it only ends), NOOP padded to RUK's size
# (what loading those bytes costs) and RUK; CLOCK appends the timer's tick
# count and counter (the time base of the DOS clock, read to the
# microsecond) to BENCH.TXT around each batch file: no loop, since the
# shells of DOSBox and DOSBox-X have no FOR and GOTO would cost time of its
# own.  RUK is judged by its time against NOOP's: a ratio of at most 1.20.
#
# DOSBox and DOSBox-X's own DOS: one session each, which runs each
# program's rounds in one block; the first is not counted, and of the
# rounds after it the best counts.  Both emulators count a cycle an
# instruction, and both run at a fixed speed, so that the DOS clock counts
# the instructions a call runs: DOSBox at 50,000 a millisecond (under the
# tests' cycles=max it raises and lowers the speed with the host's load),
# DOSBox-X at its machine's pace (tests/dos/dosbox-x.sh: 800 a millisecond
# on the 8086, 2600 on the 286) in turbo mode, as fast as the host can
# while its clock keeps counting the instructions.  Their DOS and shell
# are the emulator's own code, which the emulated clock does not see:
# loading and ending a program, the shell's reading of the batch file.
# NOOP costs next to nothing there, and the ratio is RUK's own work, its
# DOS calls and its bytes' loading against that.  Around each pair of
# clock readings DOSBox's shell writes a marker file, whose time on the
# host gives the wall time of the same interval, which sees that work too.
# Last, SPIN runs a known number of instructions, which turns the times of
# a call into instructions.
#
# The DOSes that boot (tests/dos/boot.sh): each boots once and runs the
# same three batch files in $qemu_rounds rounds, in another order each
# round, and the best round counts.  In QEMU (-icount) and on DOSBox-X
# the emulated machine's clock counts the instructions it executes, so
# these are the times of that machine, whatever the host's load.  On
# DOSBox-X the disk is the emulator's BIOS, which the clock does not see:
# its figures repeat from one run to the next.  QEMU's disk finishes a
# read in the host's time while the BIOS waits for it, counting
# instructions: the time of loading a program there, RUK's bytes above
# all, differs from one run to the next by some percent.
#
# 4. The memory a child finds, in the DOSBox session: MEMFREE appends the
# conventional memory it finds free to BENCH.TXT, started directly and
# under RUK X.
# ---------------------------------------------------------------------------

ratio_target=1.20
programs="NOOP PADDED RUK"
declare -A cost_ratio cost_wall_ratio cost_call cost_padded cost_name

# The drive of a timed session: RUK.COM, CLOCK, NOOP, PADDED and SPIN, and
# NS.BAT, PS.BAT and RS.BAT of $runs calls each.
timed_drive() {  # folder
    local program i
    mkdir -p "$1" || die "cannot make $1"
    cp "$com" "$1/RUK.COM" || die "cannot copy RUK.COM to $1"
    cp "$tools/CLOCK.COM" "$tools/NOOP.COM" "$tools/SPIN.COM" "$1/" || die "cannot copy the tools to $1"
    cp "$tools/NOOP.COM" "$1/PADDED.COM"
    truncate -s "$file_size" "$1/PADDED.COM"
    for program in $programs; do
        {
            printf '@echo off\r\n'
            for ((i = 0; i < runs; i++)); do printf '%s R 5 /W3\r\n' "$program"; done
        } >"$1/${program:0:1}S.BAT"
    done
}

# The timed part of a session's batch file: each program's $rounds + 1
# rounds in one block, each between marker files, then SPIN.
timed_lines() {
    local program round p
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
}

value() {  # what follows label= in $report (BENCH.TXT), empty when absent
    sed -n "s/^$1=\([0-9 ]*\)\r*$/\1/p" "$report" | head -n 1
}

# interval LABEL: "clock-ms wall-ms" of one pair of readings in $report,
# the wall time by the marker files in $drive, or nothing.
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

ratio_of() {  # a b: a / b, two places
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'
}
per_call() {  # ms of $runs calls: ms of one, three digits at least
    awk -v t="$1" -v n="$runs" 'BEGIN { t /= n; printf (t >= 100 ? "%.1f" : t >= 10 ? "%.2f" : "%.3f"), t }'
}
ratio_verdict() {  # ratio
    awk -v r="$1" -v t="$ratio_target" 'BEGIN { print (r <= t ? "target met" : "target missed") }'
}

# The figures of a session in $drive, its readings in $report: a table of
# the three programs (with wall times when WALL is 1), the ratio, and the
# instructions of a call by SPIN's pace.  KEY names the machine in
# cost_ratio and the others.
session_report() {  # key, name, wall (1 or 0)
    local key=$1 wall=$3 program p all round ms w name
    local -A best best_wall
    cost_name[$key]=$2
    if [ "$wall" = 1 ]; then
        printf "   %-34s %12s %11s %12s\n" "" "DOS clock" "a call" "wall"
    else
        printf "   %-34s %12s %11s\n" "" "DOS clock" "a call"
    fi
    for program in $programs; do
        p=${program:0:1}
        all=""
        for ((round = 0; round <= rounds; round++)); do
            read -r ms w <<<"$(interval "$p$round")"
            [ -n "${ms:-}" ] || continue
            if [ "$wall" = 1 ]; then all+=" $ms [$w]"; else all+=" $ms"; fi
            [ "$round" -eq 0 ] && continue
            if [ -z "${best[$p]:-}" ] || awk -v t="$ms" -v b="${best[$p]}" 'BEGIN { exit !(t < b) }'; then
                best[$p]=$ms
                best_wall[$p]=$w
            fi
        done
        case $program in
            NOOP) name="NOOP (a program that only ends)" ;;
            PADDED) name="NOOP padded to RUK's size" ;;
            RUK) name="RUK" ;;
        esac
        if [ -n "${best[$p]:-}" ]; then
            printf "   %-34s %9.1f ms %8.3f ms" "$name" "${best[$p]}" "$(awk -v t="${best[$p]}" -v n="$runs" 'BEGIN { print t / n }')"
            [ "$wall" = 1 ] && printf " %9.1f ms" "${best_wall[$p]}"
            echo
            printf "   %-34s%s\n" "" "$all"
        else
            printf "   %-34s not measured\n" "$name"
        fi
    done
    r_result=$(value R)
    [ "$r_result" = 8 ] || echo "   (RUK left RUK=${r_result:-nothing}, not 8: the calls may not have run)"
    if [ -z "${best[N]:-}" ] || [ -z "${best[R]:-}" ] || [ -z "${best[P]:-}" ]; then
        echo "   not measured: BENCH.TXT lacks clock readings (see $(dirname "$drive"))"
        return
    fi
    cost_ratio[$key]=$(ratio_of "${best[R]}" "${best[N]}")
    cost_padded[$key]=$(ratio_of "${best[P]}" "${best[N]}")
    cost_call[$key]=$(per_call "${best[R]}")
    printf "   RUK against NOOP by the DOS clock: ratio %s" "${cost_ratio[$key]}"
    if [ "$wall" = 1 ]; then
        cost_wall_ratio[$key]=$(ratio_of "${best_wall[R]}" "${best_wall[N]}")
        printf " (by wall time %s)" "${cost_wall_ratio[$key]}"
    fi
    printf "; target at most %s: %s\n" "$ratio_target" "$(ratio_verdict "${cost_ratio[$key]}")"
    read -r spin _ <<<"$(interval S)"
    if [ -n "${spin:-}" ]; then
        awk -v s="$spin" -v r="${best[R]}" -v n="${best[N]}" -v runs="$runs" -v t="$ratio_target" 'BEGIN {
            rate = 16 * 65536 / s                       # instructions a millisecond
            noop = n / runs * rate; ruk = (r - n) / runs * rate
            printf "   in instructions (SPIN ran %d in %.2f ms: %.0f a millisecond):\n", 16 * 65536, s, rate
            printf "   %-38s %7.0f\n", "a call of NOOP (loading and ending)", noop
            printf "   %-38s %7.0f\n", "the work of RUK in a call", ruk
            printf "   %-38s %7.0f\n", "what a ratio of " t " leaves for it", (t - 1) * noop
        }'
    fi
}

echo "== 3. Cost of a call: $runs calls of 'R 5 /W3' from a generated batch file, against $runs of NOOP"
echo "   (a program that only ends); target: RUK's time at most $ratio_target times NOOP's"
echo

# DOSBox: the session of 3 and 4.
scratch=$build/benchmark
rm -rf "$scratch"
mkdir -p "$scratch/home" || die "cannot make $scratch"
drive=$scratch/c
timed_drive "$drive"
cp "$tools/MEMFREE.COM" "$drive/" || die "cannot copy MEMFREE.COM to $drive"
{
    printf '@echo off\r\n'
    printf 'MEMFREE DIRECT\r\n'
    printf 'RUK X "MEMFREE.COM" UNDERX\r\n'
    printf 'echo X=%%RUK%%>>BENCH.TXT\r\n'
    timed_lines
} >"$drive/BENCH.BAT"

sed -n '/^cat >"$scratch\/dosbox.conf"/,/^EOF$/p' "$root/tests/dos/run-case.sh" | sed '1d;$d' >"$scratch/dosbox.conf"
grep -q '^cycles=max' "$scratch/dosbox.conf" || die "no DOSBox configuration found in tests/dos/run-case.sh"
speed=50000  # instructions an emulated millisecond
sed -i "s/^cycles=max\$/cycles=fixed $speed/" "$scratch/dosbox.conf"

dosbox_name="DOSBox ($(dosbox -version 2>/dev/null | grep -o 'version [0-9.a-z-]*' | head -n 1 || echo dosbox))"
echo "   $dosbox_name, its own DOS, cycles=fixed $speed: the best of $rounds rounds after one that does"
echo "   not count (below each: every round's DOS clock [wall], ms)"
echo "   (here and on DOSBox-X's own DOS, loading and ending a program is the emulator's own code, which"
echo "   its clock does not see: NOOP costs next to nothing, and RUK's work is nearly all of the ratio)"
(
    cd "$scratch" &&
        HOME=$scratch/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
            timeout -s KILL 900 dosbox -conf "$scratch/dosbox.conf" \
            -c "mount c \"$drive\"" -c "c:" -c "call BENCH.BAT" -c "exit"
) >"$scratch/dosbox.log" 2>&1
report=$(find "$drive" -maxdepth 1 -iname BENCH.TXT -print -quit)
[ -n "$report" ] || die "DOSBox wrote no BENCH.TXT (see $scratch)"
dosbox_report=$report
session_report dosbox "DOSBox" 1
echo

# DOSBox-X's own DOS on its 8086 and its 286.
. "$root/tests/dos/dosbox-x.sh" || die "cannot read tests/dos/dosbox-x.sh"
dosbox_x_missing=""
if [ "${BENCH_DOSBOX_X:-1}" != 1 ]; then
    dosbox_x_missing="BENCH_DOSBOX_X=${BENCH_DOSBOX_X}"
elif ! dosbox_x=$(dosbox_x_program); then
    dosbox_x_missing="dosbox-x is not installed"
fi
dosbox_x_machines=(8086 286)
for machine in "${dosbox_x_machines[@]}"; do
    read -r cputype cycles _ <<<"$(dosbox_x_cpu "$machine")"
    cputype=${RUK_DOSBOX_X_CPU:-$cputype}
    cycles=${RUK_DOSBOX_X_CYCLES:-$cycles}
    echo "   DOSBox-X's own DOS on its $cputype (the DOS tests' machine $machine), cycles=fixed $cycles in turbo mode:"
    echo "   its clock counts $cycles cycles, an instruction each, a millisecond, so the DOS clock gives the"
    echo "   emulated machine's time (SPIN below measures the pace); the best of $rounds rounds after one"
    echo "   that does not count (below each: every round's, ms)"
    if [ -n "$dosbox_x_missing" ]; then
        echo "   not measured: $dosbox_x_missing"
        echo
        continue
    fi
    x=$build/benchmark-dosbox-x-$machine
    rm -rf "$x"
    drive=$x/c
    timed_drive "$drive"
    { printf '@echo off\r\n'; timed_lines; } >"$drive/BENCH.BAT"
    dosbox_x_config "$machine" "$x/dosbox-x.conf" || die "no DOSBox-X machine $machine in tests/dos/dosbox-x.sh"
    printf '[autoexec]\nmount c "%s"\nc:\ncall BENCH.BAT\nexit\n' "$drive" >>"$x/dosbox-x.conf"
    # The machine stops itself after 600 s of its own time; the host's
    # clock only backs that up.
    dosbox_x_command "$dosbox_x" "$x/dosbox-x.conf" "$x/home" 600 || die "cannot make $x/home"
    (cd "$x" && timeout -s KILL 900 "${dosbox_x_command[@]}") >"$x/dosbox-x.log" 2>&1
    report=$(find "$drive" -maxdepth 1 -iname BENCH.TXT -print -quit)
    if [ -z "$report" ]; then
        echo "   not measured: DOSBox-X wrote no BENCH.TXT (see $x)"
    else
        session_report "dosbox-x-$machine" "DOSBox-X's own DOS, $cputype" 0
    fi
    echo
done

# The DOSes that boot: in QEMU, and on DOSBox-X's 8086.
boot_doses=(freedos msdos4 4dos svarcom msdos4-8086 freedos-8086)
declare -A boot_name=([freedos]="FreeDOS (FreeCOM)" [msdos4]="MS-DOS 4.00" [4dos]="4DOS on FreeDOS"
    [svarcom]="SvarCOM on FreeDOS" [msdos4-8086]="MS-DOS 4.00, 8086" [freedos-8086]="FreeDOS, 8086")
echo "   The DOSes that boot, in QEMU and on DOSBox-X's 8086 ($(dosbox_x_cpu 8086 | awk '{ print $2 }') instructions a millisecond): the"
echo "   best of $qemu_rounds rounds, by the emulated machine's clock"
printf "   %-22s %12s %12s %12s %12s %8s\n" "" "NOOP" "NOOP padded" "RUK" "RUK a call" "ratio"
for dos in "${boot_doses[@]}"; do
    case $dos in
        *-8086)
            if [ -n "$dosbox_x_missing" ]; then
                printf "   %-22s not measured: %s\n" "${boot_name[$dos]}" "$dosbox_x_missing"
                continue
            fi
            [ -f "$boot" ] || { printf "   %-22s not measured: there is no boot script %s\n" "${boot_name[$dos]}" "$boot"; continue; }
            # The machine's own time: FreeDOS takes some 1.2 s a call in
            # a round, the three programs' together.
            limit=$((600 + 2 * runs * qemu_rounds))
            ;;
        *)
            if [ "$qemu" != 1 ] || [ -n "$qemu_missing" ]; then
                printf "   %-22s not measured: %s\n" "${boot_name[$dos]}" "${qemu_missing:-BENCH_QEMU=$qemu}"
                continue
            fi
            limit=$((300 + runs * qemu_rounds))  # SvarCOM: some 0.4 s a call in a round
            ;;
    esac
    q=$build/benchmark-$dos
    rm -rf "$q"
    drive=$q/c
    timed_drive "$drive"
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
    } >"$drive/TEST.BAT"
    bash "$boot" "$dos" "$drive" "$limit" >"$q/boot.log" 2>&1
    report=$(find "$drive" -maxdepth 1 -iname BENCH.TXT -print -quit)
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
        cost_name[$dos]=${boot_name[$dos]}
        cost_ratio[$dos]=$(ratio_of "$best_r" "$best_n")
        cost_padded[$dos]=$(ratio_of "$best_p" "$best_n")
        cost_call[$dos]=$(per_call "$best_r")
        printf "   %-22s %9.1f ms %9.1f ms %9.1f ms %9s ms %8s\n" "${boot_name[$dos]}" "$best_n" "$best_p" "$best_r" \
            "${cost_call[$dos]}" "${cost_ratio[$dos]}"
        r_result=$(value R)
        [ "$r_result" = 8 ] || echo "   (RUK left RUK=${r_result:-nothing}, not 8: the calls may not have run)"
    else
        printf "   %-22s not measured (see %s)\n" "${boot_name[$dos]}" "$q"
    fi
done
echo "   (in QEMU a disk read takes the host's time: loading a program, RUK above all, varies"
echo "   by some percent from one run to the next; on DOSBox-X the disk costs no emulated time)"
echo "   target: a ratio (RUK against NOOP) of at most $ratio_target on each"
echo

# ---------------------------------------------------------------------------
# 4. What a child under X loses beside a direct start, against the image
# and 4 KB.  The image is read as the file's bytes, which DOS loads at 100h
# of the program's segment; the 4 KB then hold RUK's program prefix, its
# zeroed data and stack, and what DOS keeps for the process (a copy of the
# environment, the memory blocks' headers).  What RUK keeps under X ends
# with its stack (platform/dos/exec.asm), at _stack_top in the map.
# ---------------------------------------------------------------------------

report=$dosbox_report
drive=$scratch/c
direct=$(value DIRECT)
under_x=$(value UNDERX)
x_result=$(value X)
echo "== 4. Conventional memory a child finds free ($dosbox_name, the session of 3)"
if [ -z "$direct" ] || [ -z "$under_x" ]; then
    echo "   not measured: BENCH.TXT holds no DIRECT or UNDERX line (see $scratch)"
else
    loss=$((direct - under_x))
    loss_target=$((file_size + 4096))
    loss_verdict=$(verdict "$loss" "$loss_target")
    in_memory=$(sed -n 's/^0000:\([0-9a-f]*\)[ *+s] *_stack_top$/\1/p' "$map")
    printf "   %-40s %7d bytes (%d KB)\n" "started directly from the batch file" "$direct" $((direct / 1024))
    printf "   %-40s %7d bytes (%d KB)\n" "started by RUK X" "$under_x" $((under_x / 1024))
    printf "   %-40s %7d bytes\n" "the child loses" "$loss"
    if [ -n "$in_memory" ]; then
        in_memory=$((16#$in_memory))
        printf "   %-40s %7d bytes\n" "  RUK.COM's file, its image" "$file_size"
        printf "   %-40s %7d bytes\n" "  its program prefix" 256
        printf "   %-40s %7d bytes\n" "  its zeroed data and stack" $((in_memory - 256 - file_size))
        printf "   %-40s %7d bytes (environment, memory blocks' headers)\n" "  the rest, DOS's" $((loss - in_memory))
    fi
    [ "$x_result" = 0 ] || echo "   (RUK X left RUK=${x_result:-nothing}, not 0: the child may not have run)"
    echo "   target: at most the image and 4 KB, read as the file's $file_size bytes and 4096 more"
    printf "   (program prefix, zeroed data, stack, DOS's share): %d bytes: %s" "$loss_target" "$loss_verdict"
    if [ "$loss" -le "$loss_target" ]; then
        printf ", %d to spare\n" $((loss_target - loss))
    else
        printf ", %d over\n" $((loss - loss_target))
    fi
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

echo "== Summary (figure against target)"
summary() {  # what, figure
    printf "   %-46s %s\n" "$1" "$2"
}
line="$file_size bytes, $size_verdict"
[ "$file_size" -le "$size_target" ] || line+=", $((file_size - size_target)) over"
summary "size: at most $size_target bytes (aim $size_aim)" "$line; the build's budget $size_budget"
for command in "${trace_commands[@]}"; do
    if [ "$command" = 'Z "x"' ]; then what="instructions, RUK $command: at most $z_target"; else what="instructions, RUK $command (no target)"; fi
    if [ -n "${own_count[$command]:-}" ]; then
        line="${own_count[$command]} of RUK's own"
        [ "$command" = 'Z "x"' ] && line+=", $z_verdict"
        summary "$what" "$line (${rep_count[$command]} with a REP once), ${dos_count[$command]} in DOS, BIOS"
    else
        summary "$what" "not measured"
    fi
done
for key in dosbox "${dosbox_x_machines[@]/#/dosbox-x-}" "${boot_doses[@]}"; do
    case $key in
        dosbox) name="DOSBox" ;;
        dosbox-x-*) name="DOSBox-X ${key#dosbox-x-} (own DOS)" ;;
        *) name=${boot_name[$key]} ;;
    esac
    if [ -n "${cost_ratio[$key]:-}" ]; then
        line="${cost_ratio[$key]}, $(ratio_verdict "${cost_ratio[$key]}"); a call ${cost_call[$key]} ms"
        [ -n "${cost_wall_ratio[$key]:-}" ] && line+="; by wall time ${cost_wall_ratio[$key]}"
        line+=" (padded NOOP: ${cost_padded[$key]})"
        summary "ratio, $name: at most $ratio_target" "$line"
    else
        summary "ratio, $name: at most $ratio_target" "not measured"
    fi
done
if [ -n "${loss:-}" ]; then
    summary "child's loss under X: at most $loss_target bytes" "$loss bytes, $loss_verdict"
else
    summary "child's loss under X" "not measured"
fi
summary "host test suite (no target)" "$host_serial one at a time, $host_parallel with -j8"
