#!/usr/bin/env bash
# Helpers for running the program in a private Xvfb server. Source this file.

# Starts Xvfb on a free display number; sets DISPLAY and XVFB_PID. The
# server picks the number itself (-displayfd), so that several runs at once
# never share a display. It never resets: a server that resets when its last
# client leaves (the accessibility bus launcher reads a property and goes)
# refuses the connections that arrive during the reset.
start_xvfb() {
  local numberfile number
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$numberfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 1 200); do
    # The number is complete once its line ends.
    [ "$(wc -l < "$numberfile")" -ge 1 ] && number=$(head -n 1 "$numberfile") || number=
    if [ -n "$number" ] && [ -e "/tmp/.X11-unix/X$number" ]; then
      rm -f "$numberfile"
      export DISPLAY=":$number"
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$numberfile"
  kill "$XVFB_PID" 2>/dev/null || true
  echo "could not start Xvfb" >&2
  return 1
}

stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
}

# Prints the id of the visible window whose name matches $1 and whose width
# is $2 (waits up to 30 s).
wait_for_window() {
  local name="$1" width="$2" id w
  for _ in $(seq 1 300); do
    for id in $(xdotool search --onlyvisible --name "$name" 2>/dev/null); do
      w=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
      if [ "$w" = "$width" ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# A private folder $work for one run, removed on exit together with what
# the run started: the program ($program_pid), the accessibility bus
# ($bus_pid) and the X server.
begin_private_run() {
  work=$(mktemp -d)
  trap end_private_run EXIT
}

end_private_run() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null || true
  [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}

# The accessibility bus for a program driven through it (run the script
# inside dbus-run-session); sets bus_pid.
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  bus_pid=$!
}

# Gives the program a private copy of the application folder $1 in $work/app,
# and private temporary, runtime and data folders, so that
# what a run leaves behind can be checked and runs never meet.
use_private_folders() {
  cp -r "$1" "$work/app"
  use_private_temporary_folders
}

# Private temporary, runtime and data folders (TMPDIR, XDG_RUNTIME_DIR,
# XDG_DATA_HOME, where the review progress goes) in $work.
use_private_temporary_folders() {
  export TMPDIR="$work/tmp"
  export XDG_RUNTIME_DIR="$work/runtime"
  export XDG_DATA_HOME="$work/data"
  mkdir -p "$TMPDIR" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
}
