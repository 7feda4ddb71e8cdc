#!/usr/bin/env bash
# The run without a window, linked without the widgets, writes what the program writes: the
# same picture, tracks, electrons, diagram and table, and the same summary, for a run with a comparison
# and for one with the start settings.
# Usage: headless_run_alone_test.sh PROGRAM RUN_ALONE
set -euo pipefail

program="$1"
alone="$2"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs both with the arguments, each writing into a folder of its own, and compares.
compare_runs() {
    local name
    for name in program alone; do
        mkdir -p "$folder/$name"
    done
    "$program" "$@" --bild "$folder/program/bild.png" --bahnen "$folder/program/bahnen.csv" \
        --elektronen "$folder/program/elektronen.csv" --diagramm "$folder/program/diagramm.png" --diagramm-daten "$folder/program/diagramm.csv" \
        >"$folder/program/summary.txt"
    "$alone" "$@" --bild "$folder/alone/bild.png" --bahnen "$folder/alone/bahnen.csv" \
        --elektronen "$folder/alone/elektronen.csv" --diagramm "$folder/alone/diagramm.png" --diagramm-daten "$folder/alone/diagramm.csv" \
        >"$folder/alone/summary.txt"
    for name in bild.png bahnen.csv elektronen.csv diagramm.png diagramm.csv summary.txt; do
        [ -s "$folder/program/$name" ] || fail "$* wrote no $name"
        cmp "$folder/program/$name" "$folder/alone/$name" || fail "$*: $name differs"
    done
    rm -rf "$folder/program" "$folder/alone"
}

compare_runs --magnetfeld 630 --dispersion 12 --vergleich gradient:aus,magnetfeld:500
compare_runs
echo "the run without a window, linked alone, writes the program's bytes"
