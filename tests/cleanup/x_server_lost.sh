#!/usr/bin/env bash
# The X server goes away under a program that plays a clip: the program ends
# and leaves nothing plain behind.
source "$(dirname "$0")/cleanup_support.sh" "$1"
start_xvfb
start_program
play_next_word "$main_window"
wait_for_clips 0
stat -c '%a %n' "$TMPDIR"/Oruk* | grep -v '^600 ' && { echo "FAIL: a temporary file is readable by others"; exit 1; }
stat -c '%a %n' "$app"/images/*.jpg "$app"/*.dat | grep -vi '(e)' | grep -v '^600 ' && { echo "FAIL: a plain copy is readable by others"; exit 1; }

kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
wait_gone "$program_pid"
expect_clean "after the X server went away"
