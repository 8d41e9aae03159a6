#!/bin/bash
# Checks that the layers of src/ point down: each folder includes only from
# the folders listed for it below (and from itself). The CMake link graph
# already keeps most wrong includes from building; this names the offending
# line. Usage: check_layers.sh [source root]   (exit 1 on a violation)
set -u
root=${1:-$(dirname "$0")/..}
cd "$root/src" || exit 2

declare -A allowed=(
    [platform]="platform"
    [content]="platform content"
    [learner]="platform content learner"
    [artwork]="platform artwork"
    [html]="platform html"
    [player]="platform content player"
    [sections]="platform content artwork html player learner sections"
)
# Platform headers that need the windowing system; the widget-free layers
# and the platform's own core part must not include them.
gui_headers="platform/PlainMessage.h|platform/ScreenSize.h|platform/PictureFile.h"
widget_free="content learner"
platform_gui_sources="PlainMessage ScreenSize PictureFile"

status=0
report() { echo "layer violation: $1"; status=1; }

for layer in "${!allowed[@]}"; do
    [ -d "$layer" ] || continue
    while IFS= read -r line; do
        file=${line%%:*}
        target=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${line#*:}")
        folder=${target%%/*}
        [ "$folder" = "$target" ] && continue   # a header beside the file
        [[ " ${allowed[$layer]} " == *" $folder "* ]] || report "$file includes \"$target\""
    done < <(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' "$layer" | sed -E 's/^([^:]+):[0-9]+:/\1:/')
done

for layer in $widget_free; do
    [ -d "$layer" ] || continue
    while IFS= read -r hit; do
        report "$hit (needs the windowing system)"
    done < <(grep -rnE "#[[:space:]]*include[[:space:]]+\"($gui_headers)\"" "$layer")
done

for file in platform/*.cpp platform/*.h; do
    base=$(basename "${file%.*}")
    [[ " $platform_gui_sources " == *" $base "* ]] && continue
    if grep -qE "#[[:space:]]*include[[:space:]]+\"($gui_headers)\"" "$file"; then
        report "$file (platform core part) needs the windowing system"
    fi
done

[ $status -eq 0 ] && echo "layers point down"
exit $status
