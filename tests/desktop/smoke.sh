#!/bin/sh
# The game in a window for a few seconds on the desktop fixture content, then its last frame
# checked. Arguments: voltaryx, shot_check, a scratch folder.
set -e
game=$1 check=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
"$game" --content "$(dirname "$0")/content" --data-dir "$out/data" --frames 600 \
  --screenshot "$out/shot.png" --frame-times "$out/frame-times.txt"
"$check" "$out/shot.png"
