#!/bin/bash
# How long the help of TEST.BAT took with no key: three prompts of 15
# seconds each, in whole clock seconds (14 to 15 each), with a margin above
# for loading the programs on a busy machine.  On an 8 MHz 8086 loading RUK
# and writing the three pages into the file take longer: some 3.5 s more
# on MS-DOS 4.00, 7.5 s more on FreeDOS (measured: 48.4 s and 52.7 s).
#
#   check.sh DRIVE-FOLDER DOS

high=47.5
case ${2:-} in
    msdos4-8086) high=50.5 ;;
    freedos-8086) high=55.0 ;;
esac
exec bash "$(dirname "$0")/../../elapsed.sh" "$1" 42.0 "$high" "the help's three prompts"
