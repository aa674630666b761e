#!/usr/bin/env bash
# Proves that a DOS program linked by wlink (cmake/DosProgram.cmake) holds
# 8086 code only, and stops the build otherwise, naming the instruction,
# its function and its module:
#
#   RUK.COM: 80186 instruction 'push 0x0001' (6A 01) in void Beep()
#            (src/ruk_com.dir/src/console/beep.cpp.o, at 1234h)
#
# (one line; the address is the instruction's offset in the program's
# segment, as a debugger shows it), and on success one line of figures.
#
#   tools/check8086.sh [--wdis W] [--wlib L] [--objdump O] [--root DIR]
#                      [--remove-on-failure] PROGRAM.COM PROGRAM.map
#
# The map must be written with "option verbose": its table of module
# segments gives, for every module the link took (each object file, and
# each library module such as clibs.lib(i4d)), where its code segments lie
# in the program.  The check works from that table, not from a sweep over
# the file, because code segments hold data too: the compiler puts its
# jump tables there.
#
#   1. Each module is disassembled with Open Watcom's wdis: the object file
#      as it is, a library module after wlib has taken it out of its
#      library into a scratch folder.  wdis names each routine and shows
#      the data in code as data (DW lines for jump tables, a hex dump for
#      a DB in assembly), so that every instruction line is an instruction
#      of the named function.  Every byte of each code segment must be
#      listed, once, and the listed size must be the map's.
#   2. Each instruction is judged by its bytes, not by wdis's words for it
#      (wdis shows 66 90 as "nop"): the prefixes, the opcode and, where the
#      opcode has one, the ModR/M byte are looked up in the 8086's own
#      opcode map (verdict() below).  Refused are the 80186's additions
#      (PUSH immediate, PUSHA, POPA, BOUND, IMUL immediate, INS, OUTS,
#      shifts and rotates by an immediate count, ENTER, LEAVE: 60h-62h,
#      68h-6Fh, C0h, C1h, C8h, C9h), ARPL (63h), every 0Fh opcode (the
#      80286's and later ones; POP CS on the 8086 itself), the 80386's
#      prefixes (64h, 65h, 66h, 67h), which its 32-bit registers and FS
#      and GS need, and MOV to and from FS and GS, the 8087's instructions
#      (D8h-DFh, and the WAIT that wdis joins to one: the program does not
#      require a coprocessor), the opcodes
#      that the 8086 runs without Intel documenting them (SALC D6h, F1h,
#      82h, the unused ModR/M forms of 8Ch-8Fh, C4h-C7h, D0h-D3h, F6h,
#      F7h, FEh, FFh, MOV CS, AAM and AAD with a base other than 10), a
#      repeat prefix before anything but a string instruction, more than
#      one prefix of a kind, and a repeated string instruction with a
#      segment override or LOCK besides, which an 8086 interrupted in the
#      middle resumes with its last prefix only.
#   3. The program file itself is checked against its objects: at each
#      instruction's place in the file (the map's address of its segment
#      plus the offset, less 100h) the file holds the same prefixes,
#      opcode and ModR/M byte (the linker fills in only addresses and
#      immediates), and the verdict is taken on the file's bytes.  Then the
#      code is disassembled a second time, by objdump from the file, with
#      every byte that is not an instruction (data in code, alignment
#      between modules) read as a one-byte NOP: objdump must find an
#      instruction of the same length at every place where wdis found one.
#      Every byte from 100h to the end of the code segments belongs to a
#      module's code, but for alignment gaps of under 16 bytes.
#
# What assembly writes as data (DB, DW) counts as data: a hand-written
# routine keeps its data in a data segment (_DATA, _BSS), where CS reaches
# it as well in a .COM.  Exit status 0 when the program passes; 1, with a
# line on standard error for each finding, when it does not; 2 when it
# cannot be checked.  Given --remove-on-failure, a program that does not
# pass is removed, so that the next build makes it again.  wdis and wlib
# are taken from the options, else from $WATCOM/binl64, else from PATH;
# --root DIR shortens the names of the objects below DIR.

set -uo pipefail
export LC_ALL=C

wdis="" wlib="" objdump=objdump root="" remove=0
while [ $# -gt 0 ]; do
    case $1 in
        --wdis) wdis=$2; shift 2 ;;
        --wlib) wlib=$2; shift 2 ;;
        --objdump) objdump=$2; shift 2 ;;
        --root) root=${2%/}; shift 2 ;;
        --remove-on-failure) remove=1; shift ;;
        --) shift; break ;;
        -*) echo "check8086: unknown option $1" >&2; exit 2 ;;
        *) break ;;
    esac
done
[ $# -eq 2 ] || { echo "usage: check8086.sh [options] PROGRAM.COM PROGRAM.map" >&2; exit 2; }
program=$1 map=$2
name=$(basename "$program")
for tool in wdis wlib; do
    if [ -z "${!tool}" ]; then
        if [ -n "${WATCOM:-}" ] && [ -x "$WATCOM/binl64/$tool" ]; then
            printf -v "$tool" %s "$WATCOM/binl64/$tool"
        else
            printf -v "$tool" %s "$tool"
        fi
    fi
done

cannot() {
    echo "$name: cannot check the instructions: $*" >&2
    exit 2
}
[ -f "$program" ] || cannot "there is no $program"
[ -f "$map" ] || cannot "there is no map $map"
grep -q 'Module Segments' "$map" || cannot "$map has no table of module segments (link with option verbose)"

scratch=$(mktemp -d) || cannot "no scratch folder"
trap 'rm -rf "$scratch"' EXIT

# --- The map: where each module's code lies ----------------------------
# Lines out:  CODE start size                a code segment of the program
#             MOD index origin<TAB>display    a module with code, and then
#             SEG index segment start size [comdat]
#                                             each of its code segments
#             SYM index address name          each of its symbols
# origin is "object PATH" or "library PATH MODULE".  A COMDAT (an inline
# function, of which the linker keeps one copy) is found by its name.
awk -v root="$root" '
function hex(s,    i, v) {
    v = 0
    s = tolower(s)
    for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
    return v
}
function linear(a,    p) {     # segment:offset, as the map writes it
    p = index(a, ":")
    return hex(substr(a, 1, p - 1)) * 16 + hex(substr(a, p + 1))
}
function shown(path) {
    if (root != "" && index(path, root "/") == 1) return substr(path, length(root) + 2)
    return path
}
/^ *\+-+\+ *$/ { next }
/^ *\| +[A-Za-z ]+\| *$/ {
    section = $0
    gsub(/^ *\| +| +\| *$/, "", section)
    next
}
section == "Segments" && $2 == "CODE" && $(NF - 1) ~ /^[0-9a-f]+:[0-9a-f]+$/ {     # a group or none
    print "CODE", linear($(NF - 1)), hex($NF)
    next
}
section == "Memory Map" && /^Module: / {
    line = substr($0, 9)
    if (match(line, /\([^()]*\)$/)) {
        file = substr(line, 1, RSTART - 1)
        module = substr(line, RSTART + 1, RLENGTH - 2)
        if (file == module) { origin[module] = "object " file; display[module] = shown(file) }
        else {
            origin[module] = "library " file " " module
            n = split(file, parts, "/")
            display[module] = parts[n] "(" module ")"
        }
        in_module = module
    }
    next
}
section == "Memory Map" && in_module != "" && /^[0-9a-f]+:[0-9a-f]+/ {
    symbols[in_module] = symbols[in_module] linear(substr($0, 1, 9)) " " substr($0, 16) "\n"
    next
}
section == "Module Segments" {
    if (/^(Module +Segment|=+ |! = |c = |\* = )/ || /^ *$/) next
    if (substr($0, 1, 16) ~ / $/ && substr($0, 17, 1) ~ /[^ ]/) {     # a short name, then a segment
        if ($0 !~ /^ /) { current = substr($0, 1, 16); sub(/ +$/, "", current) }
    } else {                                                            # a long name on its own line
        current = $0
        sub(/ +$/, "", current)
        next
    }
    n = split(substr($0, 17), f, " ")
    if (f[2] != "CODE") next
    address = f[3]
    sub(/[^0-9a-f:].*$/, "", address)
    if (!(current in index_of)) { index_of[current] = ++modules; name_of[modules] = current }
    m = index_of[current]
    for (k = 3; k < n; k++) if (f[k] ~ /!/) bits32[m] = 1
    comdat = ""
    for (k = 3; k < n; k++) if (f[k] ~ /c/ && f[k] !~ /:/) comdat = " comdat"
    segs[m] = segs[m] "SEG " m " " f[1] " " linear(address) " " hex(f[n]) comdat "\n"
    next
}
END {
    for (m = 1; m <= modules; m++) {
        key = name_of[m]
        if (key in origin) print "MOD", m, origin[key], "\t" display[key]
        else print "MOD", m, "object", key, "\t" shown(key)
        if (m in bits32) print "USE32", m
        printf "%s", segs[m]
        if (key in symbols) {
            k = split(symbols[key], lines, "\n")
            for (i = 1; i < k; i++) print "SYM", m, lines[i]
        }
    }
}' "$map" >"$scratch/layout" || cannot "the map could not be read"
grep -q '^CODE ' "$scratch/layout" || cannot "$map names no code segment"
grep -q '^MOD ' "$scratch/layout" || cannot "$map names no module with code"

# --- Each module disassembled by wdis ---------------------------------
while IFS=$'\t' read -r head display; do
    read -r _ index kind path module <<<"$head"
    object=$path
    if [ "$kind" = library ]; then
        # wlib writes what it takes out into the folder it runs in.
        case $path in /*) ;; *) path=$PWD/$path ;; esac
        object=$scratch/$index.o
        (cd "$scratch" && "$wlib" -q -b "$path" ":$module=$index.o") >"$scratch/$index.wlib" 2>&1 && [ -f "$object" ] ||
            cannot "wlib could not take $module out of $path: $(cat "$scratch/$index.wlib")"
    fi
    [ -f "$object" ] || cannot "there is no object file $object"
    "$wdis" "$object" >"$scratch/$index.lst" 2>"$scratch/$index.err" ||
        cannot "wdis failed on $object: $(cat "$scratch/$index.err")"
    printf '%s\t%s\n' "$index" "$display" >>"$scratch/modules"
done < <(grep '^MOD ' "$scratch/layout" | sed 's/ \t/\t/')

# --- The listings as records, by address in the program ----------------
# Lines out:  I address length bytes<TAB>routine<TAB>text<TAB>module
#             D address length                      (data in code)
#             E message                             (a listing that does not add up)
for list in "$scratch"/*.lst; do
    index=$(basename "$list" .lst)
    display=$(awk -F'\t' -v i="$index" '$1 == i { print $2 }' "$scratch/modules")
    grep "^SEG $index " "$scratch/layout" | cut -d' ' -f3- >"$scratch/$index.segs"
    grep "^SYM $index " "$scratch/layout" | cut -d' ' -f3- >"$scratch/$index.syms"
    grep -q "^USE32 $index\$" "$scratch/layout" && echo "E $display: a 32-bit code segment" >>"$scratch/records"
    awk -v display="$display" -v segs="$scratch/$index.segs" -v syms="$scratch/$index.syms" '
    function hex(s,    i, v) {
        v = 0
        s = tolower(s)
        for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
        return v
    }
    function close_segment() {
        if (segment != "" && offset != size)
            printf "E %s: wdis listed %d of the %d bytes of %s\n", display, offset, size, segment
        segment = ""
    }
    # An instruction or a data line: its offset, then its bytes.
    function take(line, kind, text,    n, b, i, at, bytes) {
        at = line
        sub(/ .*/, "", at)
        n = split(substr(line, length(at) + 3), b, " ")
        bytes = ""
        for (i = 1; i <= n; i++) bytes = bytes (i > 1 ? " " : "") b[i]
        if (hex(at) != offset)
            printf "E %s: wdis listed %s at %04Xh, where %04Xh was next\n", display, segment, hex(at), offset
        address = base + hex(at)
        if (kind == "I") printf "I %d %d %s\t%s\t%s\t%s\n", address, n, bytes, routine, text, display
        else printf "D %d %d\n", address, n
        offset = hex(at) + n
    }
    BEGIN {
        while ((getline line < segs) > 0) {
            split(line, f, " ")
            code_name[f[1]] = 1
            if (f[4] == "comdat") comdat_size[f[2]] = f[3]
            else { code_base[f[1]] = f[2]; code_size[f[1]] = f[3] }
        }
        while ((getline line < syms) > 0) {
            p = index(line, " ")
            symbol_at[substr(line, p + 1)] = substr(line, 1, p - 1) + 0
        }
    }
    # An inline function: the code of the one copy that the map places in
    # this module, found by its name.
    /^Comdat: / {
        close_segment()
        name = substr($0, 9)
        p = index(name, " SEGMENT ")
        in_segment = substr(name, p + 9)
        name = substr(name, 1, p - 1)
        sub(/^[^\047]*\047/, "", in_segment)
        sub(/\047.*$/, "", in_segment)
        if (!(in_segment in code_name) || !(name in symbol_at)) next    # data, or a copy the linker left out
        base = symbol_at[name]
        if (!(base in comdat_size)) {
            printf "E %s: the map places %s at %04Xh, where it has no COMDAT of this module\n", display, name, base
            next
        }
        segment = name; size = comdat_size[base]; offset = 0; routine = ""
        if (hex($(NF - 1)) != size) printf "E %s: the object has %d bytes of %s, the map %d\n", display, hex($(NF - 1)), name, size
        seen_comdat[base] = 1
        pending = ""
        next
    }
    /^Segment: / {
        close_segment()
        if ($2 in code_base) {
            segment = $2; base = code_base[$2]; size = code_size[$2]; offset = 0; routine = ""
            if (hex($5) != size) printf "E %s: the object has %d bytes of %s, the map %d\n", display, hex($5), $2, size
            if ($4 != "USE16") printf "E %s: %s is a %s segment\n", display, $2, $4
            seen[$2] = 1
        }
        pending = ""
        next
    }
    segment == "" { next }
    /^(Routine Size|BSS Size|No disassembly errors)/ { next }
    /disassembly error/ { printf "E %s: wdis: %s\n", display, $0; next }
    /^[0-9A-F]+\t+[^\t].*:$/ {      # a label
        label = $0
        sub(/^[0-9A-F]+\t+/, "", label)
        sub(/:$/, "", label)
        if (label !~ /^L\$[0-9]+$/) { gsub(/ __near/, "", label); routine = label }
        next
    }
    pending != "" && /^\t/ {        # the rest of a long instruction
        text = $0
        sub(/^\t+/, "", text)
        gsub(/\t+/, " ", text)
        take(pending, "I", text)
        pending = ""
        next
    }
    /^[0-9A-F]+  ([0-9A-F][0-9A-F] )*[0-9A-F][0-9A-F]\t/ {
        p = index($0, "\t")
        text = substr($0, p)
        sub(/^\t+/, "", text)
        gsub(/\t+/, " ", text)
        take(substr($0, 1, p - 1), "I", text)
        next
    }
    /^[0-9A-F]+  ([0-9A-F][0-9A-F] )*[0-9A-F][0-9A-F]$/ { pending = $0; next }
    /^[0-9A-F]+  ([0-9A-F][0-9A-F] )*[0-9A-F][0-9A-F]  / {     # data: a hex dump, or DW and DB
        p = index($0, "  ")
        match(substr($0, p + 2), /^([0-9A-F][0-9A-F] )*[0-9A-F][0-9A-F]/)
        take(substr($0, 1, p + 1 + RLENGTH), "D", "")
        next
    }
    /^$/ { next }
    /^\t[^;]*\t; / { next }          # a remark of wdis on the instruction after it
    { printf "E %s: an unexpected line from wdis in %s: %s\n", display, segment, $0 }
    END {
        close_segment()
        for (s in code_base) if (!(s in seen)) printf "E %s: wdis shows no segment %s\n", display, s
        for (a in comdat_size) if (!(a in seen_comdat)) printf "E %s: wdis shows no COMDAT for the code at %04Xh\n", display, a
    }' "$list" >>"$scratch/records"
done

# --- The file's bytes, and objdump's reading of them ------------------
od -An -v -tx1 "$program" | tr -s ' ' '\n' | grep . >"$scratch/bytes"
# The code with everything but instructions turned into NOPs (90h).
awk -v records="$scratch/records" -v layout="$scratch/layout" '
BEGIN {
    while ((getline line < layout) > 0) {
        split(line, f, " ")
        if (f[1] == "CODE" && f[2] + f[3] > end) end = f[2] + f[3]
    }
    while ((getline line < records) > 0) {
        split(line, f, " ")
        if (f[1] == "I") for (k = 0; k < f[3]; k++) instruction[f[2] + k] = 1
    }
}
{
    a = NR - 1 + 256
    if (a >= end) exit
    printf "%c", (a in instruction) ? index("0123456789abcdef", substr($1, 1, 1)) * 16 + index("0123456789abcdef", substr($1, 2, 1)) - 17 : 144
}' "$scratch/bytes" >"$scratch/code.bin"
"$objdump" -D -b binary -m i8086 --adjust-vma=0x100 --insn-width=16 "$scratch/code.bin" >"$scratch/objdump" 2>&1 ||
    cannot "objdump failed: $(head -n 3 "$scratch/objdump")"

# --- The verdict --------------------------------------------------------
awk -v name="$name" -v records="$scratch/records" -v layout="$scratch/layout" -v objdump="$scratch/objdump" '
function hex(s,    i, v) {
    v = 0
    s = tolower(s)
    for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789abcdef", substr(s, i, 1)) - 1
    return v
}
function in_set(x, list) { return index(" " list " ", sprintf(" %02x ", x)) > 0 }

# The verdict on one instruction, b[1..n] its bytes: "" when the 8086 runs
# it as Intel documents it, else what it is.  Sets fixed to the number of
# leading bytes that the linker never changes (prefixes, opcode, ModR/M,
# the base of AAM and AAD).
function verdict(n, b,    i, op, m, mod, reg, seg, rep, lock) {
    seg = 0; rep = 0; lock = 0
    for (i = 1; i <= n; i++) {
        op = b[i]
        if (op == 102 || op == 103) { fixed = i; return "80386 prefix" }        # 66h, 67h
        if (op == 100 || op == 101) { fixed = i; return "80386 register" }      # 64h FS:, 65h GS:
        if (op == 38 || op == 46 || op == 54 || op == 62) { seg++; continue }   # ES: CS: SS: DS:
        if (op == 242 || op == 243) { rep++; continue }                        # REPNE, REP
        if (op == 240) { lock++; continue }                                     # LOCK
        break
    }
    fixed = i
    if (i > n) return "undecodable bytes"
    if (op == 15) {                                                             # 0Fh
        if (i == n) return "undocumented instruction"                           # POP CS
        fixed = i + 1
        return b[i + 1] <= 6 ? "80286 instruction" : "80386 instruction"
    }
    if (in_set(op, "60 61 62 68 69 6a 6b 6c 6d 6e 6f c0 c1 c8 c9")) return "80186 instruction"
    if (op == 99) return "80286 instruction"                                    # 63h ARPL
    if (op == 155 && i < n) {                                                   # WAIT, and what wdis joins to it
        fixed = i + 1
        return b[i + 1] >= 216 && b[i + 1] <= 223 ? "8087 instruction" : "undecodable bytes"
    }
    if (op >= 216 && op <= 223) return "8087 instruction"                       # D8h-DFh
    if (op == 214 || op == 241 || op == 130) return "undocumented instruction"  # D6h, F1h, 82h
    if (op < 64 && op % 8 < 4 || op >= 128 && op <= 143 || in_set(op, "c4 c5 c6 c7 d0 d1 d2 d3 f6 f7 fe ff")) {
        if (i == n) return "undecodable bytes"                                  # no ModR/M
        fixed = i + 1
        m = b[i + 1]; mod = int(m / 64); reg = int(m / 8) % 8
        if ((op == 140 || op == 142) && (reg == 4 || reg == 5)) return "80386 register"
        if (op == 140 && reg > 5 || op == 142 && (reg == 1 || reg > 5)) return "undocumented instruction"
        if ((op == 141 || op == 196 || op == 197) && mod == 3) return "undocumented instruction"
        if ((op == 143 || op == 198 || op == 199) && reg != 0) return "undocumented instruction"
        if (op >= 208 && op <= 211 && reg == 6) return "undocumented instruction"
        if ((op == 246 || op == 247) && reg == 1) return "undocumented instruction"
        if (op == 254 && reg > 1) return "undocumented instruction"
        if (op == 255 && (reg == 7 || (reg == 3 || reg == 5) && mod == 3)) return "undocumented instruction"
    }
    if (op == 212 || op == 213) {                                               # AAM, AAD
        if (i == n) return "undecodable bytes"
        fixed = i + 1
        if (b[i + 1] != 10) return "undocumented instruction"
    }
    if (rep && !(op >= 164 && op <= 167 || op >= 170 && op <= 175)) return "undocumented instruction"
    if (rep > 1 || seg > 1 || lock > 1) return "undocumented instruction"
    if (rep && (seg || lock)) return "second prefix on a repeated string instruction (an interrupted 8086 resumes it with its last prefix only):"
    return ""
}
function report(message) {
    print name ": " message >"/dev/stderr"
    failed = 1
}
BEGIN {
    while ((getline line < layout) > 0) {
        split(line, f, " ")
        if (f[1] == "CODE") { if (f[2] + f[3] > code_end) code_end = f[2] + f[3] }
        if (f[1] == "SEG") { ranges++; range_start[ranges] = f[4]; range_end[ranges] = f[4] + f[5] }
        if (f[1] == "MOD") modules++
    }
    # objdump: address, length, text; prefixes on a line of their own go
    # with the instruction after them.
    while ((getline line < objdump) > 0) {
        if (line !~ /^ *[0-9a-f]+:\t/) continue
        split(line, part, "\t")
        a = part[1]; sub(/^ */, "", a); sub(/:$/, "", a)
        nb = split(part[2], bb, " ")
        text = part[3]
        if (held_n) { a = held_at; nb += held_n; text = held_text " " text; held_n = 0 }
        if (text ~ /^(es|cs|ss|ds|fs|gs|lock|rep[nez]*|data16|data32|addr16|addr32)$/ && part[2] ~ /^(26|2e|36|3e|64|65|66|67|f0|f2|f3) *$/) {
            held_at = a; held_n = nb; held_text = text
            continue
        }
        od_length[hex(a)] = nb
        od_text[hex(a)] = text
    }
}
{ file_byte[NR - 1 + 256] = hex($1) }
END {
    # Every byte of the code belongs to a module, but for alignment.
    for (r = 1; r <= ranges; r++) for (a = range_start[r]; a < range_end[r]; a++) covered[a]++
    gap = 0
    for (a = 256; a <= code_end; a++) {
        if (a < code_end && !(a in covered)) { if (!gap) gap_start = a; gap++; continue }
        if (gap >= 16) report(sprintf("%d bytes of code at %04Xh belong to no module", gap, gap_start))
        gap = 0
        if (a < code_end && covered[a] > 1) report(sprintf("the byte at %04Xh belongs to two modules", a))
    }
    while ((getline line < records) > 0) {
        if (line ~ /^E /) { report(substr(line, 3)); continue }
        if (line !~ /^I /) continue
        split(line, field, "\t")
        split(field[1], head, " ")
        address = head[2]; n = head[3]
        if (address < 256) continue                 # the program prefix: not in the file
        routine = field[2]; text = field[3]; module = field[4]
        where = " in " (routine == "" ? "(no name)" : routine) " (" module ", at " sprintf("%04Xh", address) ")"
        shown = ""
        for (k = 1; k <= n; k++) {
            object_byte[k] = hex(head[3 + k])
            if (address + k - 1 >= code_end || !((address + k - 1) in file_byte)) {
                report("the instruction '\''" text "'\''" where " lies beyond the code in the file")
                n = -1
                break
            }
            program_byte[k] = file_byte[address + k - 1]
            shown = shown (k > 1 ? " " : "") sprintf("%02X", program_byte[k])
        }
        if (n < 0) continue
        # The file must hold the instruction that wdis saw in the object;
        # then the verdict is the one on the bytes of the file.
        verdict(n, object_byte)
        kept = fixed
        kind = verdict(n, program_byte)
        if (fixed > kept) kept = fixed
        for (k = 1; k <= kept; k++)
            if (object_byte[k] != program_byte[k]) {
                report(sprintf("the file holds %s at %04Xh, where the object has '\''%s'\''%s", shown, address, text, where))
                break
            }
        if (k <= kept) continue
        if (kind != "") { report(kind " '\''" text "'\'' (" shown ")" where); continue }
        if (!(address in od_length) || od_length[address] != n)
            unread[++unreads] = ("objdump reads the file at " sprintf("%04Xh", address) " as '\''" (address in od_text ? od_text[address] : "part of another instruction") \
                   "'\'', wdis as '\''" text "'\''" where)
        checked += n
        instructions++
    }
    close(records)
    while ((getline line < records) > 0) if (line ~ /^D / && (split(line, f, " ") && f[2] >= 256)) data += f[3]
    # Where wdis found something wrong, objdump may well read the bytes
    # otherwise: its findings add nothing then.
    if (!failed) for (k = 1; k <= unreads; k++) report(unread[k])
    if (!checked) report("no instruction found in its code")
    if (!failed)
        printf "%s: 8086 code only: %d instructions (%d bytes) and %d bytes of data in %d bytes of code from %d module%s\n",
            name, instructions, checked, data, code_end - 256, modules, modules == 1 ? "" : "s"
    exit failed
}' "$scratch/bytes"
status=$?
if [ $status -ne 0 ] && [ $remove = 1 ]; then
    rm -f "$program"
fi
exit $status
