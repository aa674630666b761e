# What the DOS tests' runs on DOSBox-X share, sourced by run-case.sh (its
# own DOS and shell: 8086, 80186, 286) and by boot.sh (a DOS booted from
# its diskette: msdos4-8086, freedos-8086): where the program is, and the
# machine that each of those DOS names stands for.
#
# RUK_DOSBOX_X_CPU, when set, replaces the processor type (cputype) of
# every DOSBox-X run, such as 386 to try a case on the same machine with a
# later processor; RUK_DOSBOX_X_CYCLES replaces the instructions it runs
# in a millisecond.

# The program: on PATH, or where tools/install-deps.sh puts it (for root
# /usr/local/bin, for another user ~/.local/bin).  Prints its path.
dosbox_x_program() {
    local candidate
    for candidate in "$(command -v dosbox-x 2>/dev/null)" /usr/local/bin/dosbox-x "${HOME:-/nonexistent}/.local/bin/dosbox-x"; do
        if [ -n "$candidate" ] && [ -x "$candidate" ]; then
            echo "$candidate"
            return 0
        fi
    done
    return 1
}

# The processor of a DOS name: cputype and cycles (instructions a
# millisecond).  Each runs at about the pace of a real machine of its
# class, so that what a batch file times (the marquee's steps, a wait for a
# key, CLOCK readings) meets the work of a slow processor: an 8086 at
# 8 MHz (IBM's PS/2 Model 30, the AT&T 6300) ran some 800,000 instructions
# a second, an 80186 at 8 MHz some 1.1 million, an AT's 80286 at 12 MHz
# some 2.6 million.  (The 8088 of the first PCs, at 4.77 MHz, ran some
# 330,000: FreeDOS then takes 17 s to boot, and a case of the 30-second
# kind up to 25 s more.)  Turbo mode runs the emulator as fast as the host
# can while the guest's timers count the instructions run (as QEMU's
# -icount does for the QEMU DOSes), so a slow processor costs little wall
# time, and a busy host does not make the guest's clock run ahead of its
# work: what the guest times does not depend on the host or its load.
#
# The memory: the 8086 and the 80186 address 1 MB and no more, so their
# machines have 1 MB (no extended memory in the CMOS either); the 286 has
# DOSBox-X's 16 MB.
dosbox_x_cpu() {  # DOS name; prints "cputype cycles megabytes"
    case $1 in
        8086 | msdos4-8086 | freedos-8086) echo "8086 800 1" ;;
        80186) echo "80186 1100 1" ;;
        286) echo "286 2600 16" ;;
        *) return 1 ;;
    esac
}

# Writes the machine's configuration for a DOS name, all but [autoexec]:
# no sound, no parallel port (QEMU's DOSes have none either), COM1 present,
# and writing to SERIAL-FILE when one is given (boot.sh's signals), no EMS
# (DOSBox-X's EMS emulation needs extended memory, which an 8086 cannot
# address, and real machines of these classes rarely had a board), no
# Plug and Play BIOS, and no limit on the disks' data rate (the emulated
# time of a run is then spent on the batch file, not on waiting for a
# slow disk).
dosbox_x_config() {  # DOS name, file, [serial file]
    local cpu cputype cycles memory
    cpu=$(dosbox_x_cpu "$1") || return 1
    read -r cputype cycles memory <<<"$cpu"
    cputype=${RUK_DOSBOX_X_CPU:-$cputype}
    cycles=${RUK_DOSBOX_X_CYCLES:-$cycles}
    {
        echo "[dosbox]"
        echo "machine=svga_s3"
        echo "memsize=$memory"
        echo "[cpu]"
        echo "cputype=$cputype"
        echo "core=normal"
        echo "cycles=fixed $cycles"
        echo "turbo=true"
        echo "stop turbo on key=false"
        echo "isapnpbios=false"
        echo "[mixer]"
        echo "nosound=true"
        echo "[midi]"
        echo "mpu401=none"
        echo "mididevice=none"
        echo "[sblaster]"
        echo "sbtype=none"
        echo "[gus]"
        echo "gus=false"
        echo "[speaker]"
        echo "pcspeaker=false"
        echo "tandy=off"
        echo "disney=false"
        echo "[serial]"
        if [ -n "${3:-}" ]; then
            echo "serial1=file file:$3"
        else
            echo "serial1=dummy"
        fi
        echo "serial2=disabled"
        echo "serial3=disabled"
        echo "serial4=disabled"
        echo "[parallel]"
        echo "parallel1=disabled"
        echo "parallel2=disabled"
        echo "parallel3=disabled"
        echo "[dos]"
        echo "ems=false"
        echo "keyboardlayout=none"
        echo "hard drive data rate limit=0"
        echo "floppy drive data rate limit=0"
    } >"$2"
}

# The command that runs DOSBox-X headless, in the array dosbox_x_command:
# no window, no sound, no configuration of the user's own (HOME is set to
# a folder of the run, since DOSBox-X keeps files there), and the emulated
# machine stops after SECONDS of its own time (-time-limit).  env runs the
# program in its own process, so that the process can be waited for and
# stopped by its id.
dosbox_x_command() {  # program, configuration, home folder, seconds, [more options]
    local program=$1 conf=$2 home=$3 seconds=$4
    shift 4
    mkdir -p "$home" || return 1
    dosbox_x_command=(env HOME="$home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
        "$program" -defaultconf -nopromptfolder -fastlaunch -silent
        -conf "$conf" -time-limit "$seconds" "$@")
}
