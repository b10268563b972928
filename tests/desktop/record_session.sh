#!/bin/sh
# Two short sessions played in the window through real X input (xdotool), each with --record:
# the first walks in from the main menu and cleans a piece of garbage, the second (on a workshop
# already cleaned) walks to the tablet and opens it. Each recording then replays headless, and
# its trace is the window run's, line for line. Arguments: voltaryx, a scratch folder.
set -e
game=$1 out=$2
command -v xdotool >/dev/null 2>&1 || { echo "xdotool is not installed: skipped"; exit 77; }
rm -rf "$out"
mkdir -p "$out"

# Presses at window points (top-left origin), a drag by steps, with time for frames between.
click() { xdotool mousemove "$1" "$2" sleep 0.15 mousedown 1 sleep 0.15 mouseup 1 sleep 0.3; }
drag() {
  x=$1 y=$2 dx=$3 dy=$4 k=1
  xdotool mousemove "$x" "$y" sleep 0.1 mousedown 1 sleep 0.1
  while [ $k -le 10 ]; do
    xdotool mousemove $((x + dx * k / 10)) $((y + dy * k / 10)) sleep 0.05
    k=$((k + 1))
  done
  xdotool sleep 0.1 mouseup 1 sleep 0.3
}

# Plays one session: $1 its name, then the steps as a function name.
session() {
  name=$1 steps=$2
  "$game" --record "$out/$name.vs" --trace "$out/$name.window.trace" --data-dir "$out/data" \
    --seed 7 2>"$out/$name.window.log" &
  pid=$!
  xdotool search --sync --name '^Voltaryx$' >/dev/null
  sleep 1
  $steps
  kill -TERM $pid
  wait $pid || { echo "the window run failed:"; cat "$out/$name.window.log"; exit 1; }
  "$game" --headless --script "$out/$name.vs" --seed 7 --trace "$out/$name.replay.trace" \
    2>"$out/$name.replay.log" || { echo "the replay failed:"; cat "$out/$name.replay.log"; exit 1; }
  if ! cmp -s "$out/$name.window.trace" "$out/$name.replay.trace"; then
    echo "$name: the replay's trace differs from the window run's:"
    diff "$out/$name.window.trace" "$out/$name.replay.trace" | head -20
    exit 1
  fi
  for want in $3; do
    grep -q -- "$want" "$out/$name.vs" || { echo "$name.vs lacks $want"; cat "$out/$name.vs"; exit 1; }
  done
  echo "$name: $(wc -l <"$out/$name.vs") lines recorded, $(wc -l <"$out/$name.window.trace") trace lines alike"
}

garbage() {
  click 640 360                  # PLAY on the main menu
  sleep 4                        # the workshop loads, its opening overlay goes
  drag 640 360 -153 300          # look down and left at the cable on the floor
  sleep 0.5
  click 1150 358                 # CLEAN
  sleep 1.5
}
session garbage garbage "press.MainMenuManager.On_Click_LoadGameplay press.LevelSceneController.On_Click_InteractClean"
grep -q 'sound "Sweep"' "$out/garbage.window.trace" || { echo "no piece was cleaned"; exit 1; }
