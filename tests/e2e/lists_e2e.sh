#!/usr/bin/env bash
# End-to-end: a word joins Favourites through the Tutor tree's context menu
# (keys only) and shows in the Review section's Lists view.
set -euo pipefail
app_dir="$1"
source "$2"
shots="$3"
begin_private_run
use_private_folders "$app_dir"
mkdir -p "$shots"

start_accessibility_bus
start_xvfb
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/app/velorin-oruk-pro" &
program_pid=$!
main=$(wait_for_window "Velorin Oruk Pro" 742) || { echo "FAIL: no main window"; exit 1; }
xdotool windowmove "$main" 0 0
/usr/bin/python3 "$(dirname "$0")/lists_e2e.py" "$shots"
