#!/usr/bin/env bash
# A model made by another tool than the game's generator drops in through --content: the
# validator passes it, the game starts on content where it replaces the radio's knob, and the
# same file cut short is refused at start-up with a line naming file, object and field.
# Usage: outside_model.sh VOLTARYX VX_OUTSIDE_MODEL CONTENT_DIR VALIDATOR WORK_DIR
set -euo pipefail
game="$1" make_model="$2" content="$3" validator="$4" work="$5"
rm -rf "$work" && mkdir -p "$work"
"$make_model" "$work/OutsideKnob.glb"
node "$validator" "$work/OutsideKnob.glb"

cp -r "$content" "$work/content"
cp "$work/OutsideKnob.glb" "$work/content/meshes/Radio_Knob.glb"
"$game" --headless --frames 2 --content "$work/content" --data-dir "$work/data" >"$work/good.out" 2>&1 || {
  cat "$work/good.out"
  echo "FAIL: the game did not start on the outside model"
  exit 1
}

head -c 100 "$work/OutsideKnob.glb" >"$work/content/meshes/Radio_Knob.glb"
status=0
"$game" --headless --frames 2 --content "$work/content" --data-dir "$work/data" >"$work/bad.out" 2>&1 || status=$?
want='MeshRenderer.mesh: cannot read Mesh "Radio_Knob": mesh Radio_Knob: '
if [ "$status" -ne 2 ] || ! grep -q "^templates/Radio.json: /Radio/.*$want.*Radio_Knob.glb: header: claims" "$work/bad.out"; then
  cat "$work/bad.out"
  echo "FAIL: a cut model was not refused with exit 2 and a line naming file, object and field"
  exit 1
fi
echo "the outside model loads; cut short, it is refused"
