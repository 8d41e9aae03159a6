#!/usr/bin/env bash
# Sets everything up, builds, and starts Velorin Oruk Pro with the built-in
# sample content. Without a display it runs the program under Xvfb, saves a
# screenshot of the main window and closes the program cleanly.
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
bash scripts/build.sh
program="$root/build/app/velorin-oruk-pro"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

source scripts/headless.sh
start_xvfb
trap stop_xvfb EXIT
"$program" &
program_pid=$!
window=$(wait_for_window "Velorin Oruk Pro" 742) || { echo "the main window did not appear" >&2; kill "$program_pid"; exit 1; }
sleep 1
mkdir -p "$root/build/screenshots"
shot="$root/build/screenshots/main-window.png"
import -window "$window" "$shot"
echo "screenshot of the main window: $shot"
kill -TERM "$program_pid"
wait "$program_pid"
echo "the program closed cleanly"
