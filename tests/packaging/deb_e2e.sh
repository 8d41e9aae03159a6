#!/usr/bin/env bash
# Builds the Debian package from the build folder, checks it with lintian,
# unpacks it into a scratch root (never installing it on this machine),
# validates its desktop entry and AppStream file, and runs the program from
# that root as an installed program: its content read-only, a scratch home.
# A word is played and the program left through File, Exit; then nothing
# plain is left, nothing was written under the content folder, and the user's
# footprint is only the data folder.
set -euo pipefail
build="$1"; headless="$2"; shots="$3"
here=$(dirname "$0")
atspi="/usr/bin/python3 $here/../e2e/atspi.py"
work=$(mktemp -d)
source "$headless"
source "$here/package_support.sh"
cleanup() {
  [ -n "${press_pid:-}" ] && kill "$press_pid" 2>/dev/null || true
  [ -n "${program_pid:-}" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null || true
  stop_xvfb
  chmod -R u+w "$work"
  rm -rf "$work"
}
trap cleanup EXIT

build_and_unpack_package "$build"
echo "lintian: $(cat "$work/lintian.txt")"
check_package_contents
desktop-file-validate "$root/usr/share/applications/velorin-oruk-pro.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$work/appstream.txt" \
  || fail "the AppStream file is not valid: $(cat "$work/appstream.txt")"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/velorin-oruk-pro.desktop")
[ "$exec_line" = velorin-oruk-pro ] || fail "the desktop entry starts $exec_line"

export HOME="$work/home" TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/runtime"
unset XDG_DATA_HOME XDG_CACHE_HOME XDG_CONFIG_HOME
mkdir -p "$HOME" "$TMPDIR" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
content="$root/usr/share/velorin-oruk-pro"
chmod -R a-w "$root"
# Root may write into read-only folders: what was there is compared after.
before=$(tree_listing "$root")

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
start_xvfb
# The desktop entry's command, found on the path as the desktop would.
PATH="$root/usr/bin:$PATH" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 velorin-oruk-pro >"$work/program.log" 2>&1 &
program_pid=$!
window=$(wait_for_window "Velorin Oruk Pro" 742) || fail "the main window did not appear: $(cat "$work/program.log")"
[ "$(readlink -f /proc/$program_pid/exe)" = "$(readlink -f "$root/usr/lib/velorin-oruk-pro/velorin-oruk-pro")" ] \
  || fail "the program did not run from lib/velorin-oruk-pro"

plain="$XDG_RUNTIME_DIR/velorin-oruk-pro/plain"
[ -f "$plain/treestruct.dat" ] || fail "no plain tree in $plain: $(ls -AR "$XDG_RUNTIME_DIR")"
expect_private "$XDG_RUNTIME_DIR/velorin-oruk-pro"
play_a_word "$window"
wait_for_clip "$TMPDIR"
mkdir -p "$shots"
import -window "$window" "$shots/installed.png"

$atspi press File Exit &
press_pid=$!
# The exit question, answered with its left-hand caption "Yes" (the word
# list holds a "Yes" of its own, so it is found by place, not by name).
box=$(wait_for_window "Velorin Oruk Pro" 272) || fail "no exit question"
xdotool mousemove --window "$box" $(( 115 + 30 )) $(( 97 + 6 )) click 1
for _ in $(seq 1 200); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program_pid" 2>/dev/null && fail "the program is still running after File, Exit, Yes"
wait "$program_pid" && status=0 || status=$?
program_pid=
wait "$press_pid" 2>/dev/null || true
press_pid=
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/program.log")"

left=$(find "$plain" "$TMPDIR" -type f; find "$XDG_RUNTIME_DIR" -name 'run-*.list')
[ -z "$left" ] || fail "plain copies left: $left"
[ "$(tree_listing "$root")" = "$before" ] || fail "the installed tree changed: $(diff <(echo "$before") <(tree_listing "$root"))"
footprint=$(cd "$HOME" && find . -type f | sort)
[ -z "$(echo "$footprint" | grep -v '^\./\.local/share/velorin-oruk-pro/' || true)" ] \
  || fail "the run wrote outside its data folder: $footprint"
echo "footprint: $(du -sh "$HOME/.local/share/velorin-oruk-pro" 2>/dev/null || echo "nothing") ($(echo "$footprint" | grep -c . || true) files)"
echo "package: built, lintian clean, unpacked, started from the desktop entry's command, a word played, left clean"
