#!/bin/bash
# Boots a real DOS in QEMU or on DOSBox-X with a folder as drive C:, runs
# C:\TEST.BAT and copies drive C: back into the folder.
#
#   boot.sh DOS FOLDER [SECONDS [ARGUMENT...]]
#
# DOS is msdos4 (MS-DOS 4.00 with its COMMAND.COM), freedos (the FreeDOS
# kernel with FreeCOM), 4dos (the FreeDOS kernel with 4DOS 7.50) or svarcom
# (the FreeDOS kernel with SvarCOM), in QEMU; or msdos4-8086 or
# freedos-8086, the same diskettes on DOSBox-X's 8086 (the machine that
# tests/dos/dosbox-x.sh describes).  Their boot diskettes are found in the
# folder named by RUK_DOS_IMAGES, or else in the first folder named
# "shared" that holds them, beside the repository's folder or beside any
# folder above it.
#
# A copy of the diskette gets an AUTOEXEC.BAT that goes to C:, runs
# CALL C:\TEST.BAT with the ARGUMENTs, and stops the machine with QUIT.COM
# (which writes to QEMU's isa-debug-exit port, or powers DOSBox-X's machine
# off through its APM BIOS).  Drive C: is a 32 MB FAT16
# hard-disk image labelled RUKDISK, built from FOLDER (subfolders too) and
# read back into it afterwards; files that are not writable on the host
# get the read-only attribute there.  A second folder FOLDER/../d, when it
# exists, becomes drive D: (labelled from FOLDER/../d.label, else
# RUKDATA) in the same way.  Drive B: holds the diskette image
# FOLDER/../b.img when there is one, and is an empty drive otherwise.
# RUK_QEMU_OPTIONS adds options to QEMU's command line; RUK_BOOT_WAIT gives
# the seconds the shell may take to start (20), more for a machine that
# such options slow down (a trace of every instruction).
#
# Exit status 0 when TEST.BAT ran to its end and the machine stopped; 1
# when it did not stop within SECONDS (60 unless given): then the text
# screen is shown as it stood (QEMU), or DOSBox-X's last words and whether
# the shell had started.  Other failures exit with 2.

set -u

fail() {
    echo "boot.sh: $*" >&2
    exit 2
}

if [ $# -lt 2 ]; then
    echo "usage: $0 DOS FOLDER [SECONDS [ARGUMENT...]]" >&2
    exit 2
fi
dos=$1
folder=$2
seconds=${3:-60}
shift $(($# < 3 ? $# : 3))

here=$(cd "$(dirname "$0")" && pwd)
emulator=qemu
case $dos in
    msdos4) diskette=msdos4/msdos4.img ;;
    freedos) diskette=freedos/fd144.img ;;
    4dos) diskette=4dos/4dos.img ;;
    svarcom) diskette=svarcom/svarcom.img ;;
    msdos4-8086) diskette=msdos4/msdos4.img emulator=dosbox-x ;;
    freedos-8086) diskette=freedos/fd144.img emulator=dosbox-x ;;
    *) fail "unknown DOS '$dos' (msdos4, freedos, 4dos, svarcom, msdos4-8086 or freedos-8086)" ;;
esac
[ -d "$folder" ] || fail "no folder $folder"
folder=$(cd "$folder" && pwd)

# The images: RUK_DOS_IMAGES, or a folder "shared" beside the repository or
# beside a folder above it.
images=${RUK_DOS_IMAGES:-}
if [ -z "$images" ]; then
    dir=$(cd "$(dirname "$0")/../.." && pwd)
    while [ "$dir" != / ]; do
        if [ -f "$(dirname "$dir")/shared/$diskette" ]; then
            images=$(dirname "$dir")/shared
            break
        fi
        dir=$(dirname "$dir")
    done
fi
[ -n "$images" ] ||
    fail "no boot diskette for $dos: set RUK_DOS_IMAGES to the folder that holds $diskette (no folder 'shared' beside the repository or above it holds one)"
[ -f "$images/$diskette" ] || fail "no boot diskette for $dos: $images/$diskette is missing"
if [ $emulator = qemu ]; then
    command -v qemu-system-i386 >/dev/null ||
        fail "qemu-system-i386 is not installed (Debian package qemu-system-x86; tools/install-deps.sh installs it)"
else
    . "$here/dosbox-x.sh"
    dosbox_x=$(dosbox_x_program) ||
        fail "dosbox-x is not installed (tools/install-deps.sh unpacks it from the folder shared beside the repository, dosbox-x/dosbox-x.xz)"
fi
command -v mcopy >/dev/null && command -v mformat >/dev/null ||
    fail "mtools is not installed"

work=$(mktemp -d "${TMPDIR:-/tmp}/ruk-boot.XXXXXX") || fail "cannot make a work folder"
vm_pid=
cleanup() {
    [ -n "$vm_pid" ] && kill -KILL "$vm_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export MTOOLS_SKIP_CHECK=1 MTOOLS_NO_VFAT=1

# A hard-disk image of 65 cylinders, 16 heads and 63 sectors (32 MB) with
# one FAT16 partition of type 04h from sector 63.  MS-DOS 4.00 takes the
# partition's layout from its boot sector only when the maker name there
# begins with MSDOS, so it says MSDOS5.0.
make_disk() {  # image, label, folder
    local image=$1 label=$2 from=$3
    local sectors=$((65 * 16 * 63 - 63))
    truncate -s $((65 * 16 * 63 * 512)) "$image" || return 1
    # Partition entry: start C/H/S 0/1/1, type 04h, end C/H/S 64/15/63,
    # first sector 63, and the count.
    printf '\x00\x01\x01\x00\x04\x0f\x3f\x40\x3f\x00\x00\x00' |
        dd of="$image" bs=1 seek=446 conv=notrunc status=none
    printf "\\x$(printf %02x $((sectors & 255)))\\x$(printf %02x $((sectors >> 8 & 255)))\\x00\\x00" |
        dd of="$image" bs=1 seek=458 conv=notrunc status=none
    printf '\x55\xaa' | dd of="$image" bs=1 seek=510 conv=notrunc status=none
    mformat -i "$image@@32256" -T "$sectors" -h 16 -s 63 -H 63 -N 12345678 -v "$label" :: || return 1
    printf 'MSDOS5.0' | dd of="$image" bs=1 seek=$((32256 + 3)) conv=notrunc status=none
    if [ -n "$(ls -A "$from")" ]; then
        mcopy -s -m -Q -i "$image@@32256" "$from"/* ::/ || return 1
        # What the host cannot write is read-only on the disk.
        (cd "$from" && find . -mindepth 1 -type f ! -perm -u=w -printf '%P\n') |
            while IFS= read -r name; do
                mattrib +r -i "$image@@32256" "::/$name" || exit 1
            done || return 1
    fi
}

# Reads a disk image back into its folder: the folder is emptied first, so
# that it holds exactly what DOS left on the disk.
read_disk() {  # image, folder
    local image=$1 to=$2
    find "$to" -mindepth 1 -delete || return 1
    mcopy -s -n -m -i "$image@@32256" '::/*' "$to"/ 2>/dev/null
    # An empty disk has nothing to copy; anything else is a fault.
    [ -z "$(mdir -b -i "$image@@32256" ::/ 2>/dev/null)" ] || [ -n "$(ls -A "$to")" ]
}

cp "$images/$diskette" "$work/a.img" && chmod u+w "$work/a.img" || fail "cannot copy $images/$diskette"
{
    printf '@ECHO OFF\r\nA:\\BOOTED.COM\r\nPATH A:\\\r\nC:\r\nCALL C:\\TEST.BAT'
    [ $# -gt 0 ] && printf ' %s' "$@"
    printf '\r\nA:\\QUIT.COM\r\n'
} >"$work/AUTOEXEC.BAT"
if [ $emulator = qemu ]; then
    # BOOTED.COM: mov al,'B'; out 0E9h,al (QEMU's debug console, so that
    # this script sees the shell start); mov ax,4C00h; int 21h.  QUIT.COM:
    # mov al,0; out 0F4h,al (QEMU's isa-debug-exit ends QEMU); then end the
    # program in case the port is not there.
    printf '\xb0\x42\xe6\xe9\xb8\x00\x4c\xcd\x21' >"$work/BOOTED.COM"
    printf '\xb0\x00\xe6\xf4\xb4\x4c\xcd\x21' >"$work/QUIT.COM"
else
    # DOSBox-X writes what its COM1 sends to the file $work/booted.
    # BOOTED.COM: mov dx,3F8h; mov al,'B'; out dx,al (the shell has
    # started); mov ax,4C00h; int 21h.  QUIT.COM: the same with 'Q' (TEST.BAT
    # has ended), then the APM BIOS's power-off, which ends DOSBox-X: mov
    # ax,5301h; xor bx,bx; int 15h (connect); mov ax,5307h; mov bx,1; mov
    # cx,3; int 15h (device 1, all devices, state 3, off); then end the
    # program in case the BIOS did not.  8086 instructions only.
    printf '\xba\xf8\x03\xb0\x42\xee\xb8\x00\x4c\xcd\x21' >"$work/BOOTED.COM"
    printf '\xba\xf8\x03\xb0\x51\xee\xb8\x01\x53\x31\xdb\xcd\x15\xb8\x07\x53\xbb\x01\x00\xb9\x03\x00\xcd\x15\xb4\x4c\xcd\x21' >"$work/QUIT.COM"
fi
mcopy -o -i "$work/a.img" "$work/AUTOEXEC.BAT" "$work/BOOTED.COM" "$work/QUIT.COM" :: ||
    fail "cannot write to the diskette copy"

# The drives: QEMU's options, or the lines of DOSBox-X's [autoexec] that
# attach the images to its BIOS before it boots from A:.  An image that
# DOSBox-X mounts as C: or D: is the BIOS's first or second hard disk.
make_disk "$work/c.img" RUKDISK "$folder" || fail "cannot build drive C: from $folder"
drives=(-drive "file=$work/c.img,format=raw,if=ide,index=0")
mounts=("imgmount a \"$work/a.img\" -t floppy >NUL" "imgmount c \"$work/c.img\" -t hdd >NUL")
data=$(dirname "$folder")/d
if [ -d "$data" ]; then
    label=RUKDATA
    [ -f "$data.label" ] && label=$(tr -d '\r\n' <"$data.label")
    make_disk "$work/d.img" "$label" "$data" || fail "cannot build drive D: from $data"
    drives+=(-drive "file=$work/d.img,format=raw,if=ide,index=1")
    mounts+=("imgmount d \"$work/d.img\" -t hdd >NUL")
fi
b=$(dirname "$folder")/b.img
if [ -f "$b" ]; then
    drives+=(-drive "file=$b,format=raw,if=floppy,index=1")
    mounts+=("imgmount b \"$b\" -t floppy >NUL")
else
    drives+=(-drive "if=floppy,index=1")
fi

# The guest's time counts its instructions (-icount: 128 ns each, a PC of
# some 8 million instructions a second), not the host's clock: on a busy
# host the guest as a whole runs slower instead of seeing its timers run
# ahead of its work.  The monitor is on a pair of pipes, to read the
# screen of a run that hangs.
start_qemu() {
    rm -f "$work/monitor.in" "$work/monitor.out" "$work/booted" "$work/screen.bin"
    mkfifo "$work/monitor.in" "$work/monitor.out" || fail "cannot make the monitor's pipes"
    # shellcheck disable=SC2086
    qemu-system-i386 -m 16 -icount shift=7,align=off,sleep=off -rtc base=localtime ${RUK_QEMU_OPTIONS:-} \
        -display none -serial null -parallel none -net none \
        -drive "file=$work/a.img,format=raw,if=floppy,index=0" "${drives[@]}" -boot a \
        -device isa-debug-exit,iobase=0xf4,iosize=0x04 -debugcon "file:$work/booted" \
        -chardev "pipe,id=monitor,path=$work/monitor" -mon chardev=monitor,mode=readline \
        >"$work/qemu.log" 2>&1 &
    vm_pid=$!
    # Keep the monitor's output drained.
    cat "$work/monitor.out" >/dev/null &
    drain_pid=$!
}

# DOSBox-X's machine (dosbox-x.sh), its COM1 writing to $work/booted, stops
# itself after SECONDS of its own time; its clock runs by the instructions
# it runs, mostly faster than the host's.
start_dosbox_x() {
    rm -f "$work/booted"
    dosbox_x_config "$dos" "$work/dosbox-x.conf" "$work/booted" || fail "no DOSBox-X machine for $dos"
    {
        # Quietly, so that the booted DOS finds the screen empty.
        echo "[autoexec]"
        echo "@echo off"
        printf '%s\n' "${mounts[@]}"
        echo "boot a: -qq"
    } >>"$work/dosbox-x.conf"
    dosbox_x_command "$dosbox_x" "$work/dosbox-x.conf" "$work/home" "$seconds" || fail "cannot make $work/home"
    (cd "$work" && exec "${dosbox_x_command[@]}") >"$work/dosbox-x.log" 2>&1 &
    vm_pid=$!
    drain_pid=
}

start_machine() {
    if [ $emulator = qemu ]; then start_qemu; else start_dosbox_x; fi
}

stop_machine() {
    kill -KILL "$vm_pid" 2>/dev/null
    wait "$vm_pid" 2>/dev/null
    vm_pid=
    if [ -n "$drain_pid" ]; then
        kill "$drain_pid" 2>/dev/null
        wait "$drain_pid" 2>/dev/null
    fi
}

# Shows the text screen on standard error: every other byte is a
# character, 25 rows of 80.  DOSBox-X has no way to show it from outside:
# then its log's last lines, and what its COM1 got (B: the shell started).
show_screen() {
    if [ $emulator = dosbox-x ]; then
        grep -v '^LOG: Writing code' "$work/dosbox-x.log" | tail -n 8 | sed 's/^/| /' >&2
        if [ -s "$work/booted" ]; then
            echo "(the shell had started: BOOTED.COM ran)" >&2
        else
            echo "(the shell had not started: BOOTED.COM did not run)" >&2
        fi
        return
    fi
    echo "pmemsave 0xb8000 4000 \"$work/screen.bin\"" >"$work/monitor.in"
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        [ -s "$work/screen.bin" ] && [ "$(stat -c %s "$work/screen.bin")" -eq 4000 ] && break
        sleep 0.1
    done
    if [ -f "$work/screen.bin" ]; then
        od -An -v -tu1 -w2 "$work/screen.bin" |
            awk '{ c = $1; line = line (c >= 32 && c < 127 ? sprintf("%c", c) : " ") }
                 NR % 80 == 0 { sub(/ +$/, "", line); print "| " line; line = "" }' >&2
    else
        echo "(the screen could not be read)" >&2
    fi
}

# The FreeDOS kernel, in QEMU, now and then hangs while it sets up the
# disks (its screen ends " - InitDisk"), before any batch file runs: such a
# boot is started again, at most three times in all.  The disks are as
# they were, since nothing ran.
boot_wait=${RUK_BOOT_WAIT:-20}
started=$SECONDS
for attempt in 1 2 3; do
    start_machine
    for _ in $(seq $((boot_wait * 5))); do
        [ -s "$work/booted" ] && break
        kill -0 "$vm_pid" 2>/dev/null || break
        sleep 0.2
    done
    [ -s "$work/booted" ] && break
    kill -0 "$vm_pid" 2>/dev/null || break
    echo "boot.sh: $dos did not reach its shell within $boot_wait s (boot $attempt of 3); its screen:" >&2
    show_screen
    stop_machine
done
left=$((seconds - (SECONDS - started)))
[ $left -gt 0 ] || left=1

# Waits up to SECONDS for the machine to end: 0 when it did, 1 when it did
# not.  DOSBox-X's machine that starts again (a reset, or a crash that
# ends in one) boots the diskette and runs TEST.BAT once more, and
# BOOTED.COM sends another B: 2 then, at once.
wait_machine() {  # seconds
    if [ $emulator = qemu ]; then
        timeout "$1" tail --pid="$vm_pid" -f /dev/null
        return
    fi
    local deadline=$((SECONDS + $1))
    while kill -0 "$vm_pid" 2>/dev/null; do
        [ "$(tr -cd B <"$work/booted" | wc -c)" -gt 1 ] && return 2
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
    return 0
}

status=0
wait_machine "$left"
waited=$?
if [ -z "$vm_pid" ]; then
    echo "boot.sh: $dos did not boot" >&2
    status=2
elif [ $waited -eq 2 ]; then
    echo "boot.sh: $dos started again while TEST.BAT ran (a reset, or a crash that ended in one); DOSBox-X's last words:" >&2
    show_screen
    stop_machine
    status=2
elif [ $waited -eq 0 ]; then
    wait "$vm_pid"
    vm_status=$?
    vm_pid=
    [ -n "$drain_pid" ] && { kill "$drain_pid" 2>/dev/null; wait "$drain_pid" 2>/dev/null; }
    if [ $emulator = qemu ]; then
        # QUIT.COM's value 0 makes QEMU exit with status 1.
        if [ "$vm_status" -ne 1 ]; then
            cat "$work/qemu.log" >&2
            echo "boot.sh: QEMU ended with status $vm_status, not by QUIT.COM" >&2
            status=2
        fi
    elif [ "$vm_status" -ne 0 ]; then
        tail -n 20 "$work/dosbox-x.log" >&2
        echo "boot.sh: DOSBox-X ended with status $vm_status" >&2
        status=2
    elif ! grep -q Q "$work/booted" 2>/dev/null; then
        # DOSBox-X ends with status 0 at its time limit too; only QUIT.COM
        # sends the Q.
        echo "boot.sh: TIMED OUT: $dos did not stop within $seconds s of its own time; DOSBox-X's last words:" >&2
        show_screen
        status=1
    fi
else
    echo "boot.sh: TIMED OUT: $dos did not stop within $seconds s; its screen:" >&2
    show_screen
    stop_machine
    status=1
fi

read_disk "$work/c.img" "$folder" || { echo "boot.sh: cannot read drive C: back into $folder" >&2; status=2; }
if [ -d "$data" ]; then
    read_disk "$work/d.img" "$data" || { echo "boot.sh: cannot read drive D: back into $data" >&2; status=2; }
fi
exit $status
