#!/usr/bin/env bash
# End-to-end: the real program under Xvfb, found and driven through the
# accessibility bus (run inside dbus-run-session) and clicked with xdotool.
# Every step waits for its condition until a deadline instead of sleeping.
set -euo pipefail
app_dir="$1"
source "$2"
atspi="/usr/bin/python3 $(dirname "$0")/atspi.py"

work=$(mktemp -d)
cleanup() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "${press_pid:-}" ] && kill "$press_pid" 2>/dev/null || true
  [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
use_private_folders "$app_dir"

# Polls a command every 0.1 s until it succeeds or $1 seconds pass.
wait_until() {
  local seconds="$1"; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
program_running() { kill -0 "$program_pid" 2>/dev/null; }
program_ended() { ! program_running; }
click_at() { xdotool mousemove "$1" "$2" click 1; }
# The pixel at the given position in the main window, as ImageMagick names it.
pixel_at() {
  import -window "$main" "$work/window.png" 2>/dev/null
  convert "$work/window.png" -format "%[pixel:p{$1,$2}]" info:
}
tutor_video_black() {
  case "$(pixel_at "$1" "$2")" in black|"srgb(0,0,0)") return 0 ;; *) return 1 ;; esac
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
start_xvfb
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/app/velorin-oruk-pro" &
program_pid=$!

main=$(wait_for_window "Velorin Oruk Pro" 742) || { echo "FAIL: no main window"; exit 1; }
echo "main window $main"
$atspi unnamed

# Every section button, found by its accessible name. The Tutor's search box
# shows exactly while the Tutor section is shown.
search="Enter the search value to find in word"
for section in Tutor Test Scores Tips Tutor; do
  read -r x y < <($atspi center "$section")
  click_at "$x" "$y"
  if [ "$section" = Tutor ]; then
    $atspi showing "$search" yes
  else
    $atspi showing "$search" no
  fi
  program_running || { echo "FAIL: the program ended after the $section click"; exit 1; }
  echo "$section shown"
done
# The Tutor shows its black video panel where the Tips section, with no tip
# chosen, has only its background: 500 pixels in, 150 below the top strip.
height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
menu=$((height - 515))
wait_until 10 tutor_video_black 500 $((menu + 85 + 150)) \
  || { echo "FAIL: the Tutor's video panel is not drawn"; exit 1; }

# File, then Exit: the press returns only when the exit question has been
# answered, so it runs beside the rest.
$atspi press File Exit &
press_pid=$!
read -r x y < <($atspi center "Yes")
click_at "$x" "$y"

wait_until 10 program_ended || { echo "FAIL: the program is still running after Yes"; exit 1; }
wait "$program_pid" && status=0 || status=$?
program_pid=
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }

left=$(cd "$work/app" && { ls treestruct.dat treestructt.dat vdata.dat vranges.dat vtips.dat 2>/dev/null; ls images 2>/dev/null | grep -v '(e)' ; } || true)
[ -z "$left" ] || { echo "FAIL: plain copies left behind: $left"; exit 1; }
[ -z "$(ls -A "$TMPDIR")" ] || { echo "FAIL: temporary files left: $(ls "$TMPDIR")"; exit 1; }
echo "ok"
