#!/usr/bin/env bash
# The window's info picture and the page's sketches are what their generator draws now from
# the core's texts: makes them again and fails where one differs from the committed asset,
# byte for byte, so that a changed text or sketch cannot leave one front end behind.
#   info_picture_test.sh GENERATOR PROJECT_ROOT
set -euo pipefail
generator="$1"
root="$2"
made="$(mktemp -d)"
trap 'rm -rf "$made"' EXIT
QT_QPA_PLATFORM=offscreen "$generator" "$made/info.png" "$made/info_sketches.svg"
status=0
for name in info.png info_sketches.svg; do
    if ! cmp -s "$made/$name" "$root/assets/$name"; then
        echo "assets/$name differs from what the generator draws now; run make_info_picture assets/info.png assets/info_sketches.svg" >&2
        status=1
    fi
done
exit "$status"
