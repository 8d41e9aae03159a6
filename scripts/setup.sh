#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Idempotent: does nothing when everything is already there.
set -euo pipefail

packages=(
  g++ make cmake ninja-build pkg-config dpkg-dev
  qt6-base-dev
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
  libgtest-dev
  libsqlite3-dev
  xvfb xauth xdotool x11-apps imagemagick fonts-dejavu-core
  ffmpeg
  clang libclang-rt-14-dev
  dbus dbus-bin dbus-daemon at-spi2-core python3-pyatspi python3-dbus
  lintian appstream desktop-file-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
echo "setup: done"
