#!/usr/bin/env bash
# Two accounts run the unpacked package at the same time: each has its own
# plain copies in folders only it may enter, the other cannot read them, and
# each one's exit removes its own copies and leaves the other's alone. The
# second account is made with useradd and removed again, so this needs root;
# elsewhere it is skipped with a message (exit status 77).
set -euo pipefail
build="$1"; headless="$2"
here=$(dirname "$0")
if [ "$(id -u)" -ne 0 ] || ! command -v useradd >/dev/null || ! command -v runuser >/dev/null; then
  echo "SKIPPED: making a second user needs root, useradd and runuser"
  exit 77
fi
work=$(mktemp -d)
source "$headless"
source "$here/package_support.sh"
second="oruk-test-$$"
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  # The machine is kept for later sessions: the account goes in any case.
  id "$second" >/dev/null 2>&1 && { userdel "$second" 2>/dev/null || true; }
  stop_xvfb
  chmod -R u+w "$work"
  rm -rf "$work"
}
trap cleanup EXIT

useradd --no-create-home --home-dir "$work/second" --shell /usr/sbin/nologin "$second" \
  || { echo "SKIPPED: useradd could not make a user"; exit 77; }
build_and_unpack_package "$build"
chmod 755 "$work"
chmod -R a-w "$root"
# A shared temporary folder, as /tmp is, and a home and runtime folder each.
shared_tmp="$work/tmp"
mkdir -p "$shared_tmp" "$work/first" "$work/second" "$work/run-first" "$work/run-second"
chmod 1777 "$shared_tmp"
chmod 700 "$work/run-first" "$work/run-second"
chown "$second:" "$work/second" "$work/run-second"
# A server without an authority file lets the local clients of every
# account in.
start_xvfb

start_as() {  # start_as ACCOUNT HOME RUNTIME
  runuser -u "$1" -- env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$2" XDG_RUNTIME_DIR="$3" TMPDIR="$shared_tmp" \
    "$root/usr/bin/velorin-oruk-pro" >>"$work/program-$1.log" 2>&1 &
  runuser_pid=$!
  pids+=("$runuser_pid")
}
# The process id of the program that runuser $1 started (its child).
program_of() {
  local pid
  for _ in $(seq 1 300); do
    pid=$(pgrep -P "$1" | head -n 1 || true)
    [ -n "$pid" ] && { echo "$pid"; return 0; }
    sleep 0.1
  done
  return 1
}
window_of() {
  local id w
  for _ in $(seq 1 300); do
    for id in $(xdotool search --all --onlyvisible --pid "$1" --name "Velorin Oruk Pro" 2>/dev/null); do
      w=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
      [ "$w" = 742 ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

start_as root "$work/first" "$work/run-first"
first_pid=$(program_of "$runuser_pid") || fail "the first account's program did not start"
pids+=("$first_pid")
first_window=$(window_of "$first_pid") || fail "no window of the first account: $(cat "$work/program-root.log")"
# The windows lie on top of each other: each plays its word while on top.
play_a_word "$first_window"
start_as "$second" "$work/second" "$work/run-second"
second_pid=$(program_of "$runuser_pid") || fail "the second account's program did not start: $(cat "$work/program-$second.log")"
pids+=("$second_pid")
second_window=$(window_of "$second_pid") || fail "no window of the second account: $(cat "$work/program-$second.log")"

play_a_word "$second_window"
for _ in $(seq 1 100); do
  [ "$(find "$shared_tmp" -name 'Oruk*.mpg' -size +0 | wc -l)" -ge 2 ] && break
  sleep 0.1
done
first_plain="$work/run-first/velorin-oruk-pro/plain"
second_plain="$work/run-second/velorin-oruk-pro/plain"
[ -f "$first_plain/treestruct.dat" ] && [ -f "$second_plain/treestruct.dat" ] || fail "a run made no plain tables"
expect_private "$work/run-first/velorin-oruk-pro"
expect_private "$work/run-second/velorin-oruk-pro"
first_clip=$(find "$shared_tmp" -user root -name 'Oruk*.mpg' | head -n 1)
second_clip=$(find "$shared_tmp" -user "$second" -name 'Oruk*.mpg' | head -n 1)
[ -n "$first_clip" ] && [ -n "$second_clip" ] || fail "each account should have deciphered a clip: $(ls -l "$shared_tmp")"
for file in "$first_plain/treestruct.dat" "$first_plain/images/btnTips.jpg" "$first_clip"; do
  if runuser -u "$second" -- cat "$file" >/dev/null 2>&1; then fail "the second account can read $file"; fi
done
[ "$(stat -c %a "$first_clip")" = 600 ] || fail "a clip copy others may read: $(ls -l "$first_clip")"

# The second account leaves first: only its own copies go.
kill -TERM "$second_pid"
for _ in $(seq 1 100); do kill -0 "$second_pid" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$second_pid" 2>/dev/null || fail "the second account's program did not end"
[ -z "$(find "$second_plain" "$shared_tmp" -user "$second" -type f)" ] || fail "the second account left plain copies"
[ -f "$first_plain/treestruct.dat" ] && [ -f "$first_clip" ] || fail "the second account's exit removed the first one's copies"
kill -0 "$first_pid" 2>/dev/null || fail "the first account's program ended with the second"
kill -TERM "$first_pid"
for _ in $(seq 1 100); do kill -0 "$first_pid" 2>/dev/null || break; sleep 0.1; done
[ -z "$(find "$first_plain" "$shared_tmp" -type f)" ] || fail "plain copies left: $(find "$first_plain" "$shared_tmp" -type f)"
echo "two accounts: private copies, each exit removes its own"
