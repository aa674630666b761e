#!/usr/bin/env bash
# Builds RUK.COM and runs a short demo batch file in DOSBox, without a
# window, then prints the screen it left.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc 2>/dev/null || echo 2)" --target ruk_com scrdump_com >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/c" "$work/home"
cp build/RUK.COM build/tests/dos/tools/SCRDUMP.COM tools/demo/DEMO.BAT "$work/c/"
cat > "$work/dosbox.conf" <<'CONF'
[cpu]
cycles=max
[mixer]
nosound=true
[speaker]
pcspeaker=false
[dos]
keyboardlayout=none
CONF
HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout -s KILL 60 \
  dosbox -conf "$work/dosbox.conf" -c "mount c $work/c" -c "c:" -c "call DEMO.BAT" -c "exit" \
  >"$work/dosbox.log" 2>&1 || true
screen=$(ls "$work/c" | grep -i '^screen.txt$' || true)
if [ -z "$screen" ]; then
  echo "The demo did not run; DOSBox said:" >&2
  tail -20 "$work/dosbox.log" >&2
  exit 1
fi
echo "RUK.COM ($(stat -c %s build/RUK.COM) bytes) in DOSBox, DEMO.BAT left this screen:"
echo
tr -d '\r' < "$work/c/$screen" | iconv -f CP437 -t UTF-8
