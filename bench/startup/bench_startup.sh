#!/usr/bin/env bash
# Start-up and memory figures of the real program under a private Xvfb:
#   - start-up: from starting the program to its main window shown, less the
#     1000 ms that the splash waits by design (median of RUNS starts; the
#     window is polled every few milliseconds, which bounds the resolution);
#   - peak memory (VmHWM, the peak resident set) of a scripted session: the
#     Tutor section, five words played with Next, a search, then leaving
#     through File, Exit and "Yes".
#
#   bench/startup/bench_startup.sh [APPFOLDER] [RUNS]
# Both with a learner store of 10,000 words in both directions and 200,000
# ratings, made by bench_review (ORUK_BENCH_REVIEW, else build/bench/bench_review).
# With ORUK_BENCH_SHOTS=FOLDER it saves screenshots of the session there.
# Targets: at most 200 ms beyond the splash, at most 150 MB peak.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
app="$(cd "${1:-$root/build/app}" && pwd)"
runs="${2:-5}"
source "$root/scripts/headless.sh"

work=$(mktemp -d)
cleanup() {
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
filler="${ORUK_BENCH_REVIEW:-$root/build/bench/bench_review}"
[ -x "$filler" ] || { echo "no $filler to make the learner store (build the bench_review target)" >&2; exit 1; }
"$filler" --fill "$work/data/velorin-oruk-pro"
echo "learner store: $(du -m "$work/data/velorin-oruk-pro/learner.sqlite" | cut -f1) MB"
start_xvfb

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Starts a fresh copy of the program; sets program_pid and main_window.
start_program() {
  rm -rf "$work/app" "$work/tmp" "$work/runtime"
  cp -r "$app" "$work/app"
  mkdir -p "$work/tmp" "$work/runtime"
  chmod 700 "$work/runtime"
  local started shown id w
  started=$(now_ms)
  TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data" \
    "$work/app/velorin-oruk-pro" >/dev/null 2>&1 &
  program_pid=$!
  main_window=""
  for _ in $(seq 1 3000); do
    for id in $(xdotool search --onlyvisible --name "Velorin Oruk Pro" 2>/dev/null); do
      w=$(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
      [ "$w" = "742" ] && main_window=$id
    done
    [ -n "$main_window" ] && break
    sleep 0.005
  done
  shown=$(now_ms)
  [ -n "$main_window" ] || { echo "the main window did not appear" >&2; exit 1; }
  startup_ms=$(( shown - started ))
}

stop_program() {
  kill -TERM "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
}

peak_kb() { sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$program_pid/status"; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

echo "Start-up of $app ($runs starts, splash wait 1000 ms)"
times=()
for i in $(seq 1 "$runs"); do
  start_program
  times+=("$startup_ms")
  printf '  start %d: %d ms to the main window, %d ms beyond the splash\n' "$i" "$startup_ms" $(( startup_ms - 1000 ))
  stop_program
done
total=$(printf '%s\n' "${times[@]}" | median)
beyond=$(( total - 1000 ))
printf 'start-up to the main window: median %d ms, %d ms beyond the splash (target: at most 200 ms, ratio %s)\n' \
  "$total" "$beyond" "$(awk -v v="$beyond" 'BEGIN { printf "%.2f", v / 200 }')"

# The scripted session.
start_program
height=$(xdotool getwindowgeometry "$main_window" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
menu=$(( height - 515 ))
form_top=$(( menu + 85 ))
click() { xdotool mousemove --window "$main_window" "$1" "$2" click 1; }
after_start_kb=$(peak_kb)

click $(( 505 + 27 )) $(( menu + 11 + 29 ))        # btnTutor
sleep 0.5
for _ in 1 2 3 4 5; do
  click $(( 535 + 19 )) $(( form_top + 316 + 19 ))  # btnNext plays the next word
  sleep 1.5
done
after_play_kb=$(peak_kb)
shot() { [ -n "${ORUK_BENCH_SHOTS:-}" ] && mkdir -p "$ORUK_BENCH_SHOTS" && import -window root "$ORUK_BENCH_SHOTS/$1.png"; return 0; }
shot after-five-words
click $(( 16 + 98 )) $(( form_top + 40 + 11 ))      # edtSearch
xdotool type --delay 20 "a"
xdotool key Return
sleep 0.5
shot after-search
peak=$(peak_kb)
kill -0 "$program_pid" || { echo "the program ended during the session" >&2; exit 1; }

click 18 $(( menu / 2 ))                           # File
sleep 0.4
click 30 $(( menu + 12 ))                          # Exit
box=$(wait_for_window "Velorin Oruk Pro" 272) || { echo "no exit question" >&2; exit 1; }
sleep 0.3
peak=$(peak_kb)
xdotool mousemove --window "$box" $(( 115 + 30 )) $(( 97 + 6 )) click 1
for _ in $(seq 1 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then echo "the program did not leave" >&2; exit 1; fi
wait "$program_pid" 2>/dev/null || true
program_pid=""

printf 'peak memory (VmHWM): %d MB after start-up, %d MB after five words, %d MB for the whole session (target: at most 150 MB, ratio %s)\n' \
  $(( after_start_kb / 1024 )) $(( after_play_kb / 1024 )) $(( peak / 1024 )) "$(awk -v v="$peak" 'BEGIN { printf "%.2f", v / 1024 / 150 }')"
