#!/usr/bin/env bash
# Builds the Debian package from the build folder, unpacks it into a scratch
# folder (never installing it on this machine) and starts the program through
# the package's own launcher under Xvfb, with a scratch data folder: the
# per-user application folder is made, the window appears, and a clean end
# leaves no plain copy in either folder.
set -euo pipefail
build="$1"; headless="$2"; shots="$3"
work=$(mktemp -d)
source "$headless"
cleanup() { stop_xvfb; chmod -R u+w "$work"; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$work"/package/velorin-oruk-pro_*.deb)
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt Widgets"
dpkg-deb -f "$deb" Depends | grep -q libavcodec || fail "the package does not depend on FFmpeg"
root="$work/root"
dpkg -x "$deb" "$root"

installed="$root/opt/velorin-oruk-pro"
for file in velorin-oruk-pro VERSION "vdata(e).dat" "treestruct(E).dat" "images/banner(e).jpg" oruk_pro3.hlp; do
  [ -e "$installed/$file" ] || fail "the package lacks $file"
done
[ -x "$root/usr/bin/velorin-oruk-pro" ] || fail "the package lacks the launcher"
grep -q "^Exec=velorin-oruk-pro" "$root/usr/share/applications/velorin-oruk-pro.desktop" || fail "no desktop entry"
[ "$(identify -format %wx%h "$root/usr/share/icons/hicolor/256x256/apps/velorin-oruk-pro.png")" = 256x256 ] \
  || fail "no 256 pixel icon"
plain=$(cd "$installed" && find . -type f \( -name scores.dat -o -name '*.log' -o -name '*.tmp' \
          -o \( -path './images/*' ! -name '*(e).*' \) -o \( -maxdepth 1 -name '*.dat' ! -name '*([eE]).dat' \) \))
[ -z "$plain" ] || fail "the package carries plain runtime files: $plain"

export XDG_DATA_HOME="$work/data"
use_private_temporary_folders
chmod -R a-w "$root"
start_xvfb
"$root/usr/bin/velorin-oruk-pro" &
pid=$!
window=$(wait_for_window "Velorin Oruk Pro" 742) || fail "the main window did not appear"
user="$XDG_DATA_HOME/velorin-oruk-pro"
[ "$(readlink -f /proc/$pid/exe)" = "$(readlink -f "$user/velorin-oruk-pro")" ] || fail "the program did not run from $user"
mkdir -p "$shots"
import -window "$window" "$shots/from-package.png"
kill -TERM "$pid"
wait "$pid" || fail "the program did not end cleanly"
left=$(cd "$user" && find . -type f \( -name '*.dat' ! -name '*([eE]).dat' -o -path './images/*' ! -name '*(e).*' \))
[ -z "$left" ] || fail "plain copies left in the user's folder: $left"
[ -z "$(ls -A "$TMPDIR")" ] || fail "left in the temporary folder: $(ls -A "$TMPDIR")"
echo "package: built, unpacked and started through its launcher"
