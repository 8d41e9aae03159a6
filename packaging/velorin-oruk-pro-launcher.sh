#!/bin/sh
# Starts Velorin Oruk Pro from an application folder of the user's own. The
# program writes beside itself (plain copies of the content while it runs,
# "scores.dat", its error log), which the read-only installed folder does not
# allow. So the first start copies the program and its content into the
# user's data folder, and a newer installed version is copied over that copy
# again; "scores.dat" and the log are the user's and are never touched.
set -eu

here=$(dirname "$(readlink -f "$0")")
installed="${ORUK_INSTALLED_FOLDER:-$(readlink -f "$here/../../opt/velorin-oruk-pro")}"
data_home="${XDG_DATA_HOME:-${HOME:?HOME is not set}/.local/share}"
user_folder="$data_home/velorin-oruk-pro"

if [ ! -x "$installed/velorin-oruk-pro" ] || [ ! -r "$installed/VERSION" ]; then
  echo "velorin-oruk-pro: the installed program is missing from $installed" >&2
  exit 1
fi

# True when version $1 sorts after version $2 (an empty one is the oldest).
is_newer() {
  [ "$1" != "$2" ] && [ "$(printf '%s\n%s\n' "$2" "$1" | sort -V | tail -n 1)" = "$1" ]
}

mkdir -p "$user_folder"
# Two starts at once copy one after the other, never into each other.
exec 9>"$user_folder/.launcher.lock"
flock 9

installed_version=$(cat "$installed/VERSION")
user_version=$(cat "$user_folder/VERSION" 2>/dev/null || true)
if is_newer "$installed_version" "$user_version"; then
  # VERSION goes first and comes back last, so that a copy cut short is made
  # again at the next start.
  rm -f "$user_folder/VERSION"
  # --remove-destination replaces a program that a running copy still uses.
  (cd "$installed" && find . -mindepth 1 -maxdepth 1 ! -name VERSION ! -name scores.dat ! -name '*.log' \
      -exec cp -R --remove-destination -t "$user_folder" {} +)
  chmod -R u+w "$user_folder"
  cp "$installed/VERSION" "$user_folder/VERSION"
fi
exec 9>&-

cd "$user_folder"
exec "$user_folder/velorin-oruk-pro" "$@"
