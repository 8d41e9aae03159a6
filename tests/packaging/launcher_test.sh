#!/usr/bin/env bash
# The launcher against a made-up installed folder whose "program" records
# where it ran: the per-user folder is made on the first start only, a newer
# installed version is copied over it, and the user's scores and log survive.
set -euo pipefail
launcher="$1"
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

installed="$work/opt/velorin-oruk-pro"
mkdir -p "$installed/images" "$work/usr/bin"
cp "$launcher" "$work/usr/bin/velorin-oruk-pro"
cat > "$installed/velorin-oruk-pro" <<'PROGRAM'
#!/bin/sh
echo "$(pwd) $0 $*" >> "$RUN_RECORD"
PROGRAM
chmod 755 "$installed/velorin-oruk-pro"
echo "content 1" > "$installed/vdata(e).dat"
echo "picture" > "$installed/images/banner(e).jpg"
echo "3.0.0" > "$installed/VERSION"
chmod -R a-w "$installed"

export XDG_DATA_HOME="$work/data" RUN_RECORD="$work/runs"
user="$XDG_DATA_HOME/velorin-oruk-pro"
fail() { echo "FAILED: $*" >&2; exit 1; }
start() { "$work/usr/bin/velorin-oruk-pro" "$@"; }

start --first
[ "$(cat "$RUN_RECORD")" = "$user $user/velorin-oruk-pro --first" ] || fail "first start ran: $(cat "$RUN_RECORD")"
[ "$(cat "$user/vdata(e).dat")" = "content 1" ] || fail "the content was not copied"
[ -f "$user/images/banner(e).jpg" ] || fail "the pictures were not copied"
[ -w "$user/images" ] || fail "the copy stayed read-only"

# The same version again: nothing is copied, what the program made stays.
echo "scores" > "$user/scores.dat"
echo "log" > "$user/velorin-oruk-pro.log"
echo "changed by the program" > "$user/vdata(e).dat"
start
[ "$(cat "$user/vdata(e).dat")" = "changed by the program" ] || fail "the same version was copied again"
[ "$(wc -l < "$RUN_RECORD")" -eq 2 ] || fail "the second start did not run the program"

# A newer package: copied over the user's folder, scores and log untouched.
chmod -R u+w "$installed"
echo "content 2" > "$installed/vdata(e).dat"
echo "3.0.10" > "$installed/VERSION"
echo "installed scores" > "$installed/scores.dat"
chmod -R a-w "$installed"
start
[ "$(cat "$user/vdata(e).dat")" = "content 2" ] || fail "the newer version was not copied"
[ "$(cat "$user/VERSION")" = "3.0.10" ] || fail "the user's folder does not carry the new version"
[ "$(cat "$user/scores.dat")" = "scores" ] || fail "scores.dat was touched"
[ "$(cat "$user/velorin-oruk-pro.log")" = "log" ] || fail "the log was touched"

# A copy cut short (no VERSION yet) is made again.
rm "$user/VERSION" "$user/images/banner(e).jpg"
start
[ -f "$user/images/banner(e).jpg" ] || fail "a copy cut short was not made again"

# Without the installed program the launcher says so and runs nothing.
chmod -R u+w "$installed" && rm "$installed/velorin-oruk-pro"
if start 2>"$work/error"; then fail "started without the installed program"; fi
grep -q "the installed program is missing" "$work/error" || fail "no message: $(cat "$work/error")"
[ "$(wc -l < "$RUN_RECORD")" -eq 4 ] || fail "a program ran without the installed one"
echo "launcher: all cases passed"
