#!/usr/bin/env bash
# Writes the pictures of the teachers' guide (docs/anleitung.md) with the program itself:
#   make_guide_pictures.sh PROGRAM FOLDER
# The guide's pictures in docs/bilder/ are this script's output; a test makes them again and
# compares them byte for byte, so that the guide never shows what the program no longer draws.
set -euo pipefail
program="$1"
folder="$2"
mkdir -p "$folder"
# The guide is German, and so are its numbers: "0,630", not "0.630".
export LC_ALL=de_DE.UTF-8
# The run's summary goes to standard output; the guide needs only the files.
"$program" --magnetfeld 630 --dispersion 239 --bild "$folder/beispiel.png" >/dev/null
"$program" --magnetfeld 630 --dispersion 239 --gradient aus --vergleich gradient:ein \
    --bild "$folder/vergleich.png" --diagramm "$folder/diagramm.png" >/dev/null
