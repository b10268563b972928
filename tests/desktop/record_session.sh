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

# Waits until the game has run $2 frames since the last line of the recording that begins with
# $1 (the line itself too). The recording writes the frames between two lines when the second comes, so the mouse
# moves a pixel to and fro meanwhile (a hover, which nothing in the game reads). It gives up
# after 90 s or so (the attempt then misses what it wanted).
wait_frames() {
  tries=0
  while [ $tries -lt 900 ]; do
    tries=$((tries + 1))
    xdotool mousemove_relative -- 1 0 sleep 0.05 mousemove_relative -- -1 0 sleep 0.05
    # Every line runs frames: `frames N` N of them, `press` two, the others one.
    n=$(awk -v p="$1" 'index($0, p) == 1 { n = 1; on = 1; next }
      on && /^frames / { n += $2; next } on && /^press / { n += 2; next } on { n += 1 }
      END { print n + 0 }' "$out/$name.vs")
    [ "$n" -ge "$2" ] && return 0
  done
  echo "$name: gave up waiting for $2 frames after \"$1\""
}

# Plays one session on the data folder $2 (a copy of $3 when given): $1 its name, $4 the steps
# (a function), $5 the lines the recording must hold. The replay's trace must be the window
# run's in every attempt; the lines can be missed when the window ran slower than the steps
# expect (a walk of so many frames, held by real time), and the session is played again, three
# times at most.
session() {
  name=$1 data=$2 from=$3 steps=$4 wants=$5
  for attempt in 1 2 3; do
    rm -rf "$data"
    if [ -n "$from" ]; then cp -r "$from" "$data"; fi
    "$game" --record "$out/$name.vs" --trace "$out/$name.window.trace" --data-dir "$data" \
      --seed 7 2>"$out/$name.window.log" &
    pid=$!
    xdotool search --sync --name '^Voltaryx$' >/dev/null
    xdotool mousemove 640 360
    wait_frames start 30           # the window takes input once the game runs its frames
    $steps
    kill -TERM $pid
    # SIGTERM ends a window run cleanly, with 143 (128 + the signal).
    rc=0
    wait $pid || rc=$?
    [ $rc -eq 143 ] || { echo "the window run ended with $rc:"; cat "$out/$name.window.log"; exit 1; }
    "$game" --headless --script "$out/$name.vs" --seed 7 --trace "$out/$name.replay.trace" \
      2>"$out/$name.replay.log" || { echo "the replay failed:"; cat "$out/$name.replay.log"; exit 1; }
    if ! cmp -s "$out/$name.window.trace" "$out/$name.replay.trace"; then
      echo "$name: the replay's trace differs from the window run's:"
      diff "$out/$name.window.trace" "$out/$name.replay.trace" | head -20
      exit 1
    fi
    echo "$name: $(wc -l <"$out/$name.vs") lines recorded, $(wc -l <"$out/$name.window.trace") trace lines alike"
    missed=""
    for want in $wants; do
      grep -q -- "$want" "$out/$name.vs" || missed="$missed $want"
    done
    [ -z "$missed" ] && return 0
    echo "$name: attempt $attempt missed$missed"
  done
  cat "$out/$name.vs"
  exit 1
}

garbage() {
  click 640 360                  # PLAY on the main menu
  wait_frames press 150          # the workshop loads, its opening overlay goes
  drag 640 360 -153 300          # look down and left at the cable on the floor
  sleep 0.5
  click 1150 358                 # CLEAN
  sleep 1.5
}
session garbage "$out/data" "" garbage \
  "press.MainMenuManager.On_Click_LoadGameplay press.LevelSceneController.On_Click_InteractClean"
grep -q 'sound "Sweep"' "$out/garbage.window.trace" || { echo "no piece was cleaned"; exit 1; }

# The second session begins on a workshop already cleaned: the recording holds it.
printf 'pref set int "cleaned" 1\n' >"$out/cleaned.vs"
"$game" --headless --script "$out/cleaned.vs" --data-dir "$out/cleaned" >/dev/null 2>&1
tablet() {
  click 640 360                  # PLAY
  wait_frames press 150
  drag 640 360 486 140           # turn right toward the tablet, looking down a little
  # Short steps toward it, each followed by a tap where the interaction control shows once the
  # tablet is in reach: it is in reach over a stretch of about nine frames of walking, and how far
  # one hold of the key walks depends on how fast the window draws.
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool keydown w
    wait_frames "key w down" 4
    xdotool keyup w
    wait_frames "key w up" 12
    click 1150 554               # the interaction control
    grep -q "^press LevelSceneController.On_ClickInteract" "$out/$name.vs" && break
  done
  sleep 1.5
}
session tablet "$out/data" "$out/cleaned" tablet \
  "pref.set.int.\"cleaned\".1 key.w.down press.LevelSceneController.On_ClickInteract"
# Replayed with a look at the end, the tablet is open.
cp "$out/tablet.vs" "$out/tablet-open.vs"
printf 'wait 1\nexpect LevelUIController.TabletLoginUI.active == true\n' >>"$out/tablet-open.vs"
"$game" --headless --script "$out/tablet-open.vs" --seed 7 >/dev/null 2>"$out/tablet-open.log" ||
  { echo "the tablet did not open:"; cat "$out/tablet-open.log"; exit 1; }
