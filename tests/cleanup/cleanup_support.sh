#!/usr/bin/env bash
# Shared by the clean-up tests: a private copy of the application folder, a
# private temporary and runtime folder, a private Xvfb (start_xvfb and
# stop_xvfb of scripts/headless.sh), and the checks for plain copies left
# behind. Source it with the application folder as $1.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/headless.sh"
work=$(mktemp -d)
use_private_folders "$1"
app="$work/app"
export QT_QPA_PLATFORM=xcb
pids=()

finish() {
  local pid
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  stop_xvfb
  rm -rf "$work"
}
trap finish EXIT

# The width of a window, empty when it has gone meanwhile.
window_width() {
  { xdotool getwindowgeometry "$1" 2>/dev/null || true; } | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'
}

# Starts the program; sets program_pid and main_window (the 742-pixel window
# shown by that process).
start_program() {
  "$app/velorin-oruk-pro" >>"$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  main_window=""
  local id w
  for _ in $(seq 1 300); do
    for id in $(xdotool search --all --onlyvisible --pid "$program_pid" --name "Velorin Oruk Pro" 2>/dev/null); do
      w=$(window_width "$id")
      [ "$w" = "742" ] && main_window=$id
    done
    [ -n "$main_window" ] && break
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$main_window" ] || { echo "FAIL: no main window"; cat "$work/program.log"; exit 1; }
  local height
  height=$(xdotool getwindowgeometry "$main_window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
  menu=$(( height - 515 ))
}

click_in() {  # click_in WINDOW X Y
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Shows the Tutor and plays the next word with its Next button.
play_next_word() {
  click_in "$1" $(( 505 + 27 )) $(( menu + 11 + 29 ))
  sleep 0.3
  click_in "$1" $(( 535 + 19 )) $(( menu + 85 + 316 + 19 ))
  sleep 0.8
}

# Searches the Tutor's words for "a".
search_words() {
  click_in "$1" $(( 16 + 98 )) $(( menu + 85 + 40 + 11 ))
  xdotool type --delay 20 "a"
  xdotool key Return
  sleep 0.5
}

# Waits up to 10 s for a process to end; fails when it does not.
wait_gone() {
  for _ in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || { wait "$1" 2>/dev/null || true; return 0; }
    sleep 0.1
  done
  echo "FAIL: process $1 did not end"
  exit 1
}

plain_copies() {  # lists the plain copies that are there
  find "$TMPDIR" -name 'Oruk*' 2>/dev/null
  find "$app/images" -name '*.jpg' ! -iname '*(e)*' 2>/dev/null
  find "$app" -maxdepth 1 -iname '*.dat' ! -iname '*(e)*' 2>/dev/null
  find "$XDG_RUNTIME_DIR" -name 'run-*.list' 2>/dev/null
}

expect_clean() {  # expect_clean WHEN
  local left
  left=$(plain_copies)
  if [ -n "$left" ]; then
    echo "FAIL: plain copies left $1:"
    echo "$left"
    exit 1
  fi
  echo "clean $1"
}

# Waits up to 10 s for more than $1 deciphered clips in the temporary folder.
wait_for_clips() {
  for _ in $(seq 1 100); do
    [ "$(find "$TMPDIR" -name 'Oruk*.mpg' -size +0 | wc -l)" -gt "$1" ] && return 0
    sleep 0.1
  done
  echo "FAIL: no clip was deciphered"
  exit 1
}

temp_files_of_run() { find "$TMPDIR" -name 'Oruk*' | sort; }
