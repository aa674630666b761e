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
elf=$build/src/ruk_com.elf
objects=$build/src/ruk_com.dir
tools=$build/tests/dos/tools
for file in "$com" "$elf" "$tools/MEMFREE.COM" "$tools/CLOCK.COM" "$tools/NOOP.COM" "$tools/SPIN.COM" "$tools/MARK.COM"; do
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
# 1. Size.  The program is linked with link-time optimisation, so the map
# names ltrans objects.  The final ELF's symbols are attributed to sources
# by the symbols each fat object defines: its plain ELF symbol table, read
# without the LTO plug-in (which would hide static names), and then the
# LTO symbol table that the plug-in shows, which also names the inline
# functions that the plain code inlined everywhere, and last the function
# bodies the object carries for LTO (sections .gnu.lto_NAME.N.HASH), which
# name the static functions that only the LTO build kept.  Suffixes that
# the optimiser adds (.lto_priv.0, .part.0, .constprop.0, .isra.0, .cold)
# are stripped first.  A name defined in several objects goes to the one
# whose object symbol has the same size, else to the subsystem they share;
# otherwise it is unattributed.  Symbols without a size (assembly labels)
# take the bytes up to the next symbol that no sized symbol covers.  Code
# that LTO inlined across files counts for the function it landed in.
# ---------------------------------------------------------------------------

echo "== 1. Size of RUK.COM"
symbols_of_objects=$(
    cd "$build" &&
        find "${objects#"$build"/}" -name '*.o' | sort | while read -r object; do
            source=${object#*ruk_com.dir/}
            source=${source%.o}
            echo "OBJECT $source"
            nm -S --defined-only --target=elf32-i386 "$object"
            echo "LTO"
            nm --defined-only "$object" 2>/dev/null
            echo "BODIES"
            readelf -SW "$object" | sed -n 's/.* \.gnu\.lto_\([^. ][^ ]*\)\.[0-9]*\.[0-9a-f]* .*/0 t \1/p'
        done
) || die "nm failed on the objects"
symbols_of_program=$(nm -n -S --target=elf32-i386 "$elf") || die "nm failed on $elf"
sections=$(readelf -SW "$elf" | sed 's/^ *\[ *[0-9]*\] *//' |
    awk '$1 ~ /^\.(text|rodata|init_array|data|bss)$/ { print "SECTION", $1, $3, $5 }')

{
    echo "$sections"
    echo "$symbols_of_objects"
    echo "PROGRAM"
    echo "$symbols_of_program"
} | awk -v file_size="$file_size" '
function hex(s,    i, c, v) {
    v = 0
    s = tolower(s)
    for (i = 1; i <= length(s); i++) {
        c = index("0123456789abcdef", substr(s, i, 1)) - 1
        v = v * 16 + c
    }
    return v
}
function plain(name) {
    while (match(name, /\.(lto_priv|part|constprop|isra|cold|local)(\.[0-9]+)?$/))
        name = substr(name, 1, RSTART - 1)
    return name
}
function subsystem(source) {
    if (source ~ /platform\/dos\/startup\.S$/) return "startup"
    if (source ~ /^src\/core\//) return "core"
    if (source ~ /^src\/console\//) return "console"
    if (match(source, /^src\/commands\/[^\/]+\//)) return substr(source, 5, RLENGTH - 5)
    if (source ~ /^src\/platform\/dos\//) return "platform/dos"
    return "other"
}
function section_end(a,    name) {
    for (name in start)
        if (a >= start[name] && a < start[name] + length_of[name]) return start[name] + length_of[name]
    return a
}
function percent(n) { return sprintf("%5.1f%%", 100 * n / file_size) }
$1 == "SECTION" {
    start[$2] = hex($3); length_of[$2] = hex($4)
    next
}
$1 == "OBJECT" { source = $2; tier = 1; next }
$1 == "LTO" { tier = 2; next }
$1 == "BODIES" { tier = 3; next }
$1 == "PROGRAM" { program = 1; next }
!program {
    # address [size] type name
    if (NF == 4 && tier == 1) { size = hex($2); name = $4 } else { size = -1; name = $NF }
    name = plain(name)
    if ((tier, name, source) in seen) next
    seen[tier, name, source] = 1
    if (!((name, source) in object_size)) object_size[name, source] = size
    if ((tier, name) in defined_in) defined_in[tier, name] = defined_in[tier, name] SUBSEP source
    else defined_in[tier, name] = source
    next
}
{
    count++
    address[count] = hex($1)
    if (NF == 4) { sized[count] = hex($2); symbol[count] = $4 } else { sized[count] = -1; symbol[count] = $3 }
}
END {
    first = start[".text"]
    last = first + file_size               # the file ends with .data
    data_end = start[".data"] + length_of[".data"]
    if (data_end != last) printf "   (the file is %d bytes, its sections end %d bytes after .text)\n", file_size, data_end - first

    # Owner of each symbol: a subsystem, or "unattributed".
    for (i = 1; i <= count; i++) {
        name = plain(symbol[i])
        owner[i] = ""
        if (name == "near16_returns") { owner[i] = "near16"; continue }
        for (tier = 1; tier <= 3 && !((tier, name) in defined_in); tier++) ;
        if (tier > 3) {
            if (name !~ /^__(bss|init_array)_(start|end)$/) owner[i] = "unattributed"
            continue
        }
        n = split(defined_in[tier, name], candidates, SUBSEP)
        if (n == 1) { owner[i] = subsystem(candidates[1]); continue }
        exact = ""; exacts = 0
        for (k = 1; k <= n; k++)
            if (object_size[name, candidates[k]] == sized[i]) { exact = candidates[k]; exacts++ }
        if (exacts == 1) { owner[i] = subsystem(exact); continue }
        shared = subsystem(candidates[1])
        for (k = 2; k <= n; k++) if (subsystem(candidates[k]) != shared) shared = "unattributed"
        owner[i] = shared
    }
    # Sized symbols first, then the labels without a size.
    for (i = 1; i <= count; i++) {
        if (owner[i] == "" || sized[i] < 0) continue
        for (a = address[i]; a < address[i] + sized[i] && a < last; a++)
            if (a >= first && !(a in by)) by[a] = owner[i]
        if (address[i] >= start[".rodata"] && address[i] < start[".rodata"] + length_of[".rodata"] && sized[i] > biggest_const) {
            biggest_const = sized[i]; biggest_const_name = symbol[i]; biggest_const_owner = owner[i]
        }
        if (address[i] >= last && sized[i] > biggest_bss) { biggest_bss = sized[i]; biggest_bss_name = symbol[i]; biggest_bss_owner = owner[i] }
    }
    for (i = 1; i <= count; i++) {
        if (owner[i] == "" || sized[i] >= 0) continue
        for (k = i + 1; k <= count && address[k] == address[i]; k++) ;
        end = (k <= count) ? address[k] : last
        limit = section_end(address[i])
        if (end > limit) end = limit
        for (a = address[i]; a < end; a++)
            if (a >= first && !(a in by)) by[a] = owner[i]
    }
    # Every byte of the file, by owner and by kind.
    for (a = first; a < last; a++) {
        if (a >= start[".text"] && a < start[".text"] + length_of[".text"]) kind = "code"
        else if (a >= start[".rodata"] && a < start[".rodata"] + length_of[".rodata"]) kind = "const"
        else if ((a >= start[".data"] && a < start[".data"] + length_of[".data"]) ||
                 (a >= start[".init_array"] && a < start[".init_array"] + length_of[".init_array"])) kind = "data"
        else kind = "between"
        who = (a in by) ? by[a] : (kind == "between") ? "between" : "gaps"
        bytes[who, kind]++
        total[who]++
        kinds[kind]++
    }
    split("core console commands/text commands/time commands/screen commands/disk commands/system platform/dos other startup near16 unattributed gaps between", rows, " ")
    label["startup"] = "startup (platform/dos/startup.S)"
    label["near16"] = "shared returns (tools/near16)"
    label["unattributed"] = "unattributed symbols"
    label["gaps"] = "no symbol (literals, padding)"
    label["between"] = "between sections (alignment)"
    label["other"] = "other sources"
    printf "   %-34s %7s %7s %7s %7s %7s\n", "by subsystem", "code", "const", "data", "bytes", "share"
    sum = 0
    for (r = 1; r in rows; r++) {
        who = rows[r]
        if (!(who in total) && who != "unattributed") continue
        if (who == "between")
            printf "   %-34s %7s %7s %7s %7d %7s\n", label[who], "-", "-", "-", total[who], percent(total[who])
        else
            printf "   %-34s %7d %7d %7d %7d %7s\n", (who in label) ? label[who] : "src/" who,
                bytes[who, "code"], bytes[who, "const"], bytes[who, "data"], total[who], percent(total[who])
        sum += total[who]
    }
    printf "   %-34s %7d %7d %7d %7d %7s\n", "total", kinds["code"], kinds["const"], kinds["data"], sum, percent(sum)
    print ""
    printf "   %-34s %7s %7s\n", "by kind", "bytes", "share"
    printf "   %-34s %7d %7s\n", "code (.text)", kinds["code"], percent(kinds["code"])
    printf "   %-34s %7d %7s\n", "constant data (.rodata)", kinds["const"], percent(kinds["const"])
    printf "   %-34s %7d %7s\n", "other data (.data)", kinds["data"], percent(kinds["data"])
    if (kinds["between"]) printf "   %-34s %7d %7s\n", "between sections (alignment)", kinds["between"], percent(kinds["between"])
    printf "   %-34s %7d %7s\n", "total", kinds["code"] + kinds["const"] + kinds["data"] + kinds["between"], percent(file_size)
    print ""
    if (biggest_const) printf "   the largest constant: %s, %d bytes, %s\n", biggest_const_name, biggest_const, biggest_const_owner
    for (i = 1; i <= count; i++)
        if (symbol[i] ~ /^__bss_end$/) bss_end = address[i]
    if (bss_end) printf "   not in the file: .bss, %d bytes (zeroed at start; the largest: %s, %d bytes, %s)\n",
        length_of[".bss"], biggest_bss_name, biggest_bss, biggest_bss_owner
    for (i = 1; i <= count; i++)
        if (owner[i] == "unattributed" && address[i] >= first && address[i] < last)
            printf "   unattributed: %s\n", symbol[i]
    # The largest functions: sized symbols in .text.
    n = 0
    for (i = 1; i <= count; i++)
        if (sized[i] > 0 && address[i] >= start[".text"] && address[i] < start[".text"] + length_of[".text"]) {
            n++; top_size[n] = sized[i]; top_name[n] = symbol[i]; top_owner[n] = owner[i]
        }
    for (i = 2; i <= n; i++)
        for (k = i; k > 1 && top_size[k] > top_size[k - 1]; k--) {
            t = top_size[k]; top_size[k] = top_size[k - 1]; top_size[k - 1] = t
            t = top_name[k]; top_name[k] = top_name[k - 1]; top_name[k - 1] = t
            t = top_owner[k]; top_owner[k] = top_owner[k - 1]; top_owner[k - 1] = t
        }
    print ""
    printf "   %-18s %7s %7s  %s\n", "the largest", "bytes", "share", "function"
    for (i = 1; i <= n && i <= 15; i++)
        printf "   %-18s %7d %7s  %s\n", (top_owner[i] == "" ? "-" : top_owner[i]), top_size[i], percent(top_size[i]), top_name[i]
}' | { c++filt 2>/dev/null || cat; } || die "the size analysis failed"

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
# block as it executes, with its code segment's base and its flags, into a
# pipe that awk reads as QEMU writes it.  MARK runs before each call with
# the alignment-check flag set for a few instructions, which the log shows
# in the flags: the first block after a mark at offset 100h of MARK's own
# segment (every .COM program loads there, into the same free block) is
# the entry of the program after it.  From there on, a block in that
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
    substr($0, 1, 5) != "Trace" { next }
    {
        cs = $2
        if (index("4567cdef", substr($4, 4, 1))) {    # AC (bit 18) set: a mark
            if (mode == 3) { print own, dos, all; windows++ }
            if (mode != 1) { mark = cs; entry = sprintf("%08x", hexval(cs) + 256) }
            mode = 1
            next
        }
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
    RUK_BOOT_WAIT=600 RUK_QEMU_OPTIONS="-singlestep -d exec,nochain -D $trace/log" bash "$boot" freedos "$trace/c" 900 \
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
        # the symbol at or below it (the program is linked at its offsets).
        if [ -s "$trace/first.txt" ]; then
            echo "   its first call by function (own instructions):"
            nm -n --defined-only "$elf" | awk '$2 ~ /^[tT]$/ { print "S", $1, $3 }' |
                cat - "$trace/first.txt" | awk '
                function hexval(s,    i, v) {
                    v = 0
                    for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
                    return v
                }
                $1 == "S" { n++; address[n] = hexval($2); name[n] = $3; next }
                {
                    lo = 1; hi = n
                    while (lo < hi) { mid = int((lo + hi + 1) / 2); if (address[mid] <= $1) lo = mid; else hi = mid - 1 }
                    count[name[lo]] += $2
                }
                END { for (f in count) printf "%d %s\n", count[f], f }' | sort -rn | head -n 12 |
                { c++filt 2>/dev/null || cat; } | awk '{ n = $1; $1 = ""; printf "   %8d %s\n", n, $0 }'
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
    in_memory=$(nm --target=elf32-i386 "$elf" | awk '$3 == "__bss_end" { print $1 }')
    printf "   %-40s %7d bytes (%d KB)\n" "started directly from the batch file" "$direct" $((direct / 1024))
    printf "   %-40s %7d bytes (%d KB)\n" "started by RUK X" "$under_x" $((under_x / 1024))
    printf "   %-40s %7d bytes\n" "the child loses" "$loss"
    if [ -n "$in_memory" ]; then
        in_memory=$((16#$in_memory))
        printf "   %-40s %7d bytes (program prefix, file, .bss)\n" "  RUK.COM in memory" "$in_memory"
        printf "   %-40s %7d bytes (stack room, environment, control blocks)\n" "  the rest" $((loss - in_memory))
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
