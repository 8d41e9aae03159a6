#!/usr/bin/env bash
# Two runs from one application folder: closing the first leaves the second
# working (it plays and searches), and the last one to end cleans up.
source "$(dirname "$0")/cleanup_support.sh" "$1"
start_xvfb
start_program
first_pid=$program_pid
first_window=$main_window
play_next_word "$first_window"
start_program
second_pid=$program_pid
second_window=$main_window
play_next_word "$second_window"

kill -TERM "$first_pid"
wait_gone "$first_pid"
[ -f "$app/images/btnTips.jpg" ] || { echo "FAIL: the first run took the shared plain pictures with it"; exit 1; }
[ -f "$app/treestruct.dat" ] || { echo "FAIL: the first run took the shared plain tables with it"; exit 1; }

before=$(find "$TMPDIR" -name 'Oruk*.mpg' -size +0 | wc -l)
play_next_word "$second_window"
wait_for_clips "$before"
search_words "$second_window"
kill -0 "$second_pid" || { echo "FAIL: the second run ended"; exit 1; }
# The main window only: an error box would be a second visible window.
extra=0
for id in $(xdotool search --all --onlyvisible --pid "$second_pid" --name "" 2>/dev/null); do
  [ "$id" = "$second_window" ] && continue
  w=$(window_width "$id")
  [ "${w:-0}" -gt 50 ] && extra=$((extra + 1))
done
[ "$extra" -eq 0 ] || { echo "FAIL: the second run shows $extra more window(s), an error perhaps"; exit 1; }
echo "the second run still plays and searches after the first closed"

kill -TERM "$second_pid"
wait_gone "$second_pid"
expect_clean "after both runs"
