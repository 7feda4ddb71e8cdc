#!/usr/bin/env bash
# The teachers' guide shows pictures that the program draws: makes them again with the
# program under test and fails where one differs from the guide's, byte for byte.
#   guide_pictures_test.sh PROGRAM PROJECT_ROOT
set -euo pipefail
program="$1"
root="$2"
made="$(mktemp -d)"
trap 'rm -rf "$made"' EXIT
"$root/tools/guide/make_guide_pictures.sh" "$program" "$made"
status=0
count=0
for picture in "$made"/*.png; do
    name="$(basename "$picture")"
    count=$((count + 1))
    if ! cmp -s "$picture" "$root/docs/bilder/$name"; then
        echo "docs/bilder/$name differs from what the program draws now; run tools/guide/make_guide_pictures.sh" >&2
        status=1
    fi
done
# Every picture the guide links to is one the script makes.
while read -r linked; do
    if [ ! -f "$made/$linked" ]; then
        echo "docs/anleitung.md shows bilder/$linked, which tools/guide/make_guide_pictures.sh does not make" >&2
        status=1
    fi
done < <(grep -o 'bilder/[a-z-]*\.png' "$root/docs/anleitung.md" | sed 's|bilder/||' | sort -u)
echo "$count pictures compared"
exit "$status"
