#!/usr/bin/env bash
# A run killed with SIGKILL leaves its plain copies; the next start removes
# them before it makes its own.
source "$(dirname "$0")/cleanup_support.sh" "$1"
start_xvfb
start_program
play_next_word "$main_window"
wait_for_clips 0
first_files=$(temp_files_of_run)
[ -n "$first_files" ] || { echo "FAIL: the first run made no temporary file"; exit 1; }
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null || true
[ -n "$(plain_copies)" ] || { echo "FAIL: SIGKILL left nothing to recover"; exit 1; }

start_program
for f in $first_files; do
  [ -e "$f" ] && { echo "FAIL: the second start kept $f of the killed run"; exit 1; }
done
echo "the second start removed the killed run's temporary files"
[ -f "$app/images/btnTips.jpg" ] || { echo "FAIL: the second run has no plain pictures"; exit 1; }
kill -TERM "$program_pid"
wait_gone "$program_pid"
expect_clean "after the second run"
