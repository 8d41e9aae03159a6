#!/usr/bin/env bash
# SIGTERM (and SIGHUP) while the exit question is open: the modal box ends,
# the program cleans up and is gone.
source "$(dirname "$0")/cleanup_support.sh" "$1"
start_xvfb
for signal in TERM HUP; do
  start_program
  play_next_word "$main_window"
  # File, then Exit; on a slow machine the menu may open late, so the two
  # clicks are tried again until the exit question shows.
  box=""
  for _ in $(seq 1 10); do
    click_in "$main_window" 18 $(( menu / 2 ))
    sleep 0.4
    click_in "$main_window" 30 $(( menu + 12 ))
    for _ in $(seq 1 30); do
      for id in $(xdotool search --all --onlyvisible --pid "$program_pid" --name "Velorin Oruk Pro" 2>/dev/null); do
        w=$(window_width "$id")
        [ "$w" = "272" ] && box=$id
      done
      [ -n "$box" ] && break 2
      sleep 0.1
    done
  done
  [ -n "$box" ] || { echo "FAIL: no exit question"; exit 1; }
  kill -"$signal" "$program_pid"
  wait_gone "$program_pid"
  expect_clean "after SIG$signal during the exit question"
done
