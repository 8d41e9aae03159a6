#!/usr/bin/env bash
# End-to-end: the Tips section, the help window and the About box of the real
# program under Xvfb, driven with xdotool.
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
use_private_folders "$app_dir"

pixel_at() {  # window x y
  import -window "$1" "$work/shot.png"
  convert "$work/shot.png" -format "%[pixel:p{$2,$3}]" info:
}

start_xvfb
"$work/app/velorin-oruk-pro" &
program_pid=$!

main=$(wait_for_window "Velorin Oruk Pro" 742) || { echo "FAIL: no main window"; exit 1; }
height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
menu=$((height - 515))
top=$((menu + 85))
sleep 0.5

# The first category of the tip tree, opened, and its first tip chosen with Enter:
# the sample's first tip is a page, shown white in the tip window.
xdotool mousemove --window "$main" 60 $((top + 16 + 9)) click 1
sleep 0.3
xdotool key Right Down Return
sleep 1
pixel=$(pixel_at "$main" 600 $((top + 46 + 200)))
case "$pixel" in
  white|"srgb(255,255,255)") ;;
  *) echo "FAIL: the page tip is not shown (pixel $pixel)"; exit 1 ;;
esac
ls "$TMPDIR"/*.html >/dev/null 2>&1 || { echo "FAIL: no temporary copy of the page"; exit 1; }

# Help, then About: the About box, 415 pixels wide, beside which the main
# window stays usable.
xdotool mousemove --window "$main" 58 $((menu / 2)) click 1
sleep 0.5
xdotool mousemove --window "$main" 86 $((menu + 80)) click 1
about=$(wait_for_window "About" 415) || { echo "FAIL: no About box"; exit 1; }
echo "About box $about"

# The help button opens the help window.
xdotool mousemove --window "$main" $((671 + 27)) $((menu + 11 + 29)) click 1
help=$(wait_for_window "Velorin Oruk Pro Help" 700) || { echo "FAIL: no help window"; exit 1; }
echo "help window $help"

kill -TERM "$program_pid"
wait "$program_pid" && status=0 || status=$?
program_pid=
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
[ -z "$(ls -A "$TMPDIR")" ] || { echo "FAIL: temporary files left: $(ls "$TMPDIR")"; exit 1; }
[ ! -e "$work/app/velorin-oruk-pro.log" ] || { echo "FAIL: an error was logged: $(cat "$work/app/velorin-oruk-pro.log")"; exit 1; }
