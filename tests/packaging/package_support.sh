#!/usr/bin/env bash
# Shared by the package tests: the package built from a build folder and
# unpacked into $work/root, and the checks of what it holds and of what an
# installed run leaves. Needs $work.

fail() { echo "FAILED: $*" >&2; exit 1; }

# Builds the package into $work/package, sets $deb, runs lintian (its output
# in $work/lintian.txt; any error or warning fails) and unpacks it into
# $root = $work/root.
build_and_unpack_package() {
  cpack -G DEB -B "$work/package" --config "$1/CPackConfig.cmake" >/dev/null
  deb=$(ls "$work"/package/velorin-oruk-pro_*.deb)
  lintian --fail-on error,warning --info "$deb" >"$work/lintian.txt" 2>&1 || fail "lintian: $(cat "$work/lintian.txt")"
  root="$work/root"
  dpkg -x "$deb" "$root"
}

check_package_contents() {
  local file plain
  [ "$(dpkg-deb -f "$deb" Version)" = 3.1.0 ] || fail "the package is not version 3.1.0"
  dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the package does not depend on Qt Widgets"
  dpkg-deb -f "$deb" Depends | grep -q libavcodec || fail "the package does not depend on FFmpeg"
  for file in usr/lib/velorin-oruk-pro/velorin-oruk-pro usr/bin/velorin-oruk-pro usr/bin/oruk-pack \
      "usr/share/velorin-oruk-pro/vdata(e).dat" "usr/share/velorin-oruk-pro/treestruct(E).dat" \
      "usr/share/velorin-oruk-pro/images/banner(e).jpg" usr/share/velorin-oruk-pro/oruk_pro3.hlp \
      usr/share/man/man1/velorin-oruk-pro.1.gz usr/share/man/man1/oruk-pack.1.gz \
      usr/share/doc/velorin-oruk-pro/copyright usr/share/doc/velorin-oruk-pro/changelog.gz; do
    [ -e "$root/$file" ] || fail "the package lacks $file"
  done
  [ -z "$(ls -A "$root" | grep -v '^usr$')" ] || fail "the package installs outside /usr: $(ls -A "$root")"
  [ "$(identify -format %wx%h "$root/usr/share/icons/hicolor/256x256/apps/velorin-oruk-pro.png")" = 256x256 ] \
    || fail "no 256 pixel icon"
  "$root/usr/bin/oruk-pack" --help | grep -q "^Usage:" || fail "oruk-pack does not run"
  plain=$(cd "$root/usr/share/velorin-oruk-pro" && find . -type f \( -name scores.dat -o -name '*.log' -o -name '*.tmp' \
            -o \( -path './images/*' ! -name '*(e).*' \) -o \( -maxdepth 1 -name '*.dat' ! -name '*([eE]).dat' \) \))
  [ -z "$plain" ] || fail "the package carries plain runtime files: $plain"
}

# Every path under $1 with its size and time of change.
tree_listing() {
  (cd "$1" && find . -printf '%p %s %C@\n' | sort)
}

# Fails unless $1 and everything in it is private to its owner.
expect_private() {
  local open
  open=$(find "$1" \( -type d ! -perm 700 \) -o \( -type f ! -perm 600 \))
  [ -z "$open" ] || fail "not private: $(ls -ld $open)"
}

# The height of the menu bar of the main window $1.
menu_height() {
  echo $(( $(xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p') - 515 ))
}

# Shows the Tutor of the window $1 and plays its next word.
play_a_word() {
  local menu
  menu=$(menu_height "$1")
  xdotool mousemove --window "$1" $(( 505 + 27 )) $(( menu + 11 + 29 )) click 1
  sleep 0.3
  xdotool mousemove --window "$1" $(( 535 + 19 )) $(( menu + 85 + 316 + 19 )) click 1
}

# Waits up to 10 s for a deciphered clip in the temporary folder $1.
wait_for_clip() {
  for _ in $(seq 1 100); do
    [ -n "$(find "$1" -name 'Oruk*.mpg' -size +0)" ] && return 0
    sleep 0.1
  done
  fail "no clip was deciphered into $1"
}
