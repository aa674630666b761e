#!/bin/bash
# How long the help of TEST.BAT took with no key: three prompts of 15
# seconds each, in whole clock seconds (14 to 15 each), with a margin above
# for loading the programs on a busy machine.
#
#   check.sh DRIVE-FOLDER DOS

exec bash "$(dirname "$0")/../../elapsed.sh" "$1" 42.0 47.5 "the help's three prompts"
