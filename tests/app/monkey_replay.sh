#!/usr/bin/env bash
# What the monkey writes is a player script that plays its run again: a short run's script,
# replayed with the same seed, gives the same trace byte for byte.
# Usage: monkey_replay.sh VOLTARYX WORK_DIR SECONDS SEED
set -uo pipefail
game="$1"
dir="$2"
seconds="$3"
seed="$4"
rm -rf "$dir"
mkdir -p "$dir"
fail() { echo "monkey_replay: $*"; exit 1; }

"$game" --headless --monkey "$seconds" --seed "$seed" --script-out "$dir/monkey.vs" \
  --trace "$dir/monkey.trace" 2>"$dir/monkey.log" || { cat "$dir/monkey.log"; fail "the run failed"; }
grep -m1 -v '^#' "$dir/monkey.vs" | grep -qx player || fail "the script is no player script"
"$game" --headless --script "$dir/monkey.vs" --seed "$seed" --trace "$dir/replay.trace" \
  2>"$dir/replay.log" || { tail -n 20 "$dir/replay.log"; fail "the replay failed"; }
if ! cmp -s "$dir/monkey.trace" "$dir/replay.trace"; then
  diff "$dir/monkey.trace" "$dir/replay.trace" | head -n 20
  fail "the replay's trace differs from the run's"
fi
grep -E '^monkey: (seed|screens)' "$dir/monkey.log"
echo "the replay's trace is the run's: $(wc -l <"$dir/replay.trace") lines"
