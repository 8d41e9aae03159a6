#!/usr/bin/env bash
# End-to-end: the real program under Xvfb, driven with xdotool.
set -euo pipefail
app_dir="$1"
source "$2"

work=$(mktemp -d)
cleanup() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
cp -r "$app_dir" "$work/app"
export TMPDIR="$work/tmp"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

start_xvfb
"$work/app/velorin-oruk-pro" &
program_pid=$!

main=$(wait_for_window "Velorin Oruk Pro" 742) || { echo "FAIL: no main window"; exit 1; }
height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
menu=$((height - 515))
echo "main window $main, menu bar $menu px"

# The Tutor button: left 505, top 11 in the 85-pixel strip under the menu.
xdotool mousemove --window "$main" $((505 + 27)) $((menu + 11 + 29)) click 1
sleep 0.5
kill -0 "$program_pid" || { echo "FAIL: the program ended after the section click"; exit 1; }
# The Tutor shows its black video panel where the Tips section, with no tip
# chosen, shows only its background.
import -window "$main" "$work/tutor.png"
pixel=$(convert "$work/tutor.png" -format '%[pixel:p{500,'$((menu + 85 + 150))'}]' info:)
case "$pixel" in
  black|"srgb(0,0,0)") ;;
  *) echo "FAIL: the Tutor section is not shown (pixel $pixel)"; exit 1 ;;
esac

# File, then Exit.
xdotool mousemove --window "$main" 18 $((menu / 2)) click 1
sleep 0.5
xdotool mousemove --window "$main" 30 $((menu + 12)) click 1

box=$(wait_for_window "Velorin Oruk Pro" 272) || { echo "FAIL: no exit question"; exit 1; }
sleep 0.3
# The "Yes" caption sits at 115, 97 (61 x 13) in the box.
xdotool mousemove --window "$box" $((115 + 30)) $((97 + 6)) click 1

for _ in $(seq 1 100); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
  echo "FAIL: the program is still running after Yes"
  exit 1
fi
wait "$program_pid" && status=0 || status=$?
program_pid=
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }

left=$(cd "$work/app" && { ls treestruct.dat treestructt.dat vdata.dat vranges.dat vtips.dat 2>/dev/null; ls images 2>/dev/null | grep -v '(e)' ; } || true)
[ -z "$left" ] || { echo "FAIL: plain copies left behind: $left"; exit 1; }
[ -z "$(ls -A "$TMPDIR")" ] || { echo "FAIL: temporary files left: $(ls "$TMPDIR")"; exit 1; }
