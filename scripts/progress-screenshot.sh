#!/usr/bin/env bash
# Takes a picture of the Progress window over a scripted month of study:
# fills a scratch learner store (tools/progress-month), starts the program
# under Xvfb with the sample content, opens the Review section and its
# Progress window through the accessibility bus, and saves the window.
#   scripts/progress-screenshot.sh [PICTURE]   (default build/screenshots/progress.png;
#   the window scrolled to its end goes beside it as PICTURE-end.png)
set -euo pipefail
# A private session bus for the accessibility bus.
[ -n "${PROGRESS_SHOT_BUS:-}" ] || PROGRESS_SHOT_BUS=1 exec dbus-run-session -- "$0" "$@"
root="$(cd "$(dirname "$0")/.." && pwd)"
shot="$(realpath -m "${1:-$root/build/screenshots/progress.png}")"
build="$root/build"
cmake --build "$build" -j2 --target velorin-oruk-pro oruk-progress-month >/dev/null
source "$root/scripts/headless.sh"

begin_private_run
use_private_folders "$build/app"

# The words of the sample content, by category, in the order of the tree.
awk -F'\t' '!/^#/ && NF >= 4 { print $3 "\t" $4 }' "$root/content/sample/words.tsv" |
  "$build/tools/bin/oruk-progress-month" "$XDG_DATA_HOME/velorin-oruk-pro"

start_xvfb
start_accessibility_bus
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/app/velorin-oruk-pro" &
program_pid=$!
main=$(wait_for_window "Velorin Oruk Pro" 742) || { echo "the main window did not appear" >&2; exit 1; }
sleep 2  # the splash
xdotool key --window "$main" ctrl+5
read -r x y < <(/usr/bin/python3 "$root/tests/e2e/atspi.py" center "Progress…")
xdotool mousemove "$x" "$y" click 1
progress=$(wait_for_window "Progress" 900) || { echo "the Progress window did not appear" >&2; exit 1; }
sleep 1
mkdir -p "$(dirname "$shot")"
import -window "$progress" "$shot"
echo "the Progress window: $shot"
# Scrolled to its end: the Test results.
xdotool mousemove --window "$progress" 450 400 click --repeat 15 5
sleep 0.5
import -window "$progress" "${shot%.png}-end.png"
echo "its end: ${shot%.png}-end.png"
