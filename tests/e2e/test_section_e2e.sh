#!/usr/bin/env bash
# End-to-end: a whole short test in the real program under Xvfb, driven
# through the accessibility bus (run inside dbus-run-session).
# Arguments: the application folder, scripts/headless.sh, oruk-pack, and the
# folder for the screenshots.
set -euo pipefail
app_dir="$1"
source "$2"
oruk_pack="$3"
shots="$4"
here="$(cd "$(dirname "$0")" && pwd)"

begin_private_run
use_private_folders "$app_dir"
rm -f "$work/app/scores.dat"

# A category of two words, too few for a test.
"$oruk_pack" decipher "$work/app/vranges(e).dat" "$work/vranges.dat" >/dev/null
/usr/bin/python3 - "$work/vranges.dat" <<'PY'
import struct, sys
name = b"Yes and No"
with open(sys.argv[1], "ab") as table:
    table.write(struct.pack("<ii", 16, 17) + bytes([len(name)]) + name.ljust(55, b"\0"))
PY
"$oruk_pack" encipher "$work/vranges.dat" "$work/app/vranges(e).dat" >/dev/null

start_xvfb
start_accessibility_bus
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/app/velorin-oruk-pro" &
program_pid=$!

main=$(wait_for_window "Velorin Oruk Pro" 742) || { echo "FAIL: no main window"; exit 1; }
height=$(xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
menu=$((height - 515))

/usr/bin/python3 "$here/test_section_e2e.py" "$work" "$work/app" "$oruk_pack" "$shots" "$main" "$menu"

kill -TERM "$program_pid"
wait "$program_pid" && status=0 || status=$?
program_pid=
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
size=$(stat -c %s "$work/app/scores.dat")
[ "$size" -eq 144 ] || { echo "FAIL: scores.dat holds $size bytes, not one entry"; exit 1; }
echo "PASS: scores.dat holds the entry"
