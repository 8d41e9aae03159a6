#!/usr/bin/env bash
# End-to-end: a review session in each direction in the real program under
# Xvfb, driven by keys and through the accessibility bus (run inside
# dbus-run-session); the ratings must be in the store after the program ends.
# Arguments: the application folder and scripts/headless.sh.
set -euo pipefail
app_dir="$1"
source "$2"
here="$(cd "$(dirname "$0")" && pwd)"

begin_private_run
use_private_folders "$app_dir"
store="$XDG_DATA_HOME/velorin-oruk-pro/learner.sqlite"

start_xvfb
start_accessibility_bus

run_program() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/app/velorin-oruk-pro" &
  program_pid=$!
  main=$(wait_for_window "Velorin Oruk Pro" 742) || { echo "FAIL: no main window"; exit 1; }
}
end_program() {
  kill -TERM "$program_pid"
  wait "$program_pid" && status=0 || status=$?
  program_pid=
  [ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
}

# A first run makes the store; the learner then chooses two categories.
run_program
end_program
[ -f "$store" ] || { echo "FAIL: no store at $store"; exit 1; }
/usr/bin/python3 - "$store" <<'PY'
import sqlite3, sys
with sqlite3.connect(sys.argv[1]) as db:
    db.execute("INSERT OR REPLACE INTO settings (key, value) VALUES ('categories', '[\"Greetings\",\"Colours\"]')")
PY

run_program
/usr/bin/python3 "$here/review_session_e2e.py" "$main"
end_program

/usr/bin/python3 - "$store" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
check, = db.execute("PRAGMA integrity_check").fetchone()
rows = db.execute("SELECT c.direction, count(*) FROM review_log l JOIN cards c ON c.id = l.card_id "
                  "GROUP BY c.direction ORDER BY c.direction").fetchall()
ratings = [r for r, in db.execute("SELECT l.rating FROM review_log l JOIN cards c ON c.id = l.card_id "
                                  "WHERE c.direction = 1 ORDER BY l.id")]
if check != "ok" or rows != [(0, 2), (1, 2)] or ratings != [3, 4]:
    print(f"FAIL: integrity {check}, ratings per direction {rows}, word-to-sign ratings {ratings}")
    sys.exit(1)
print("PASS: the store holds two ratings in each direction")
PY
