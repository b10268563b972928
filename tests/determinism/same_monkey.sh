#!/usr/bin/env bash
# The monkey draws every choice from its seed: the same seed and time give the same inputs and
# the same trace in another build, byte for byte. Exit 77 (skipped) when that build is not there.
# Usage: same_monkey.sh GAME OTHER_GAME WORK_DIR SECONDS SEED
set -uo pipefail
game="$1"
other="$2"
work="$3"
seconds="$4"
seed="$5"
[ -x "$other" ] || { echo "no $other to compare with (build its preset first)"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
for who in this other; do
  program="$game"
  [ "$who" = other ] && program="$other"
  if ! "$program" --headless --monkey "$seconds" --seed "$seed" --script-out "$work/$who.vs" \
    --trace "$work/$who.trace" 2>"$work/$who.log"; then
    echo "the monkey fails in $program:"
    tail -n 20 "$work/$who.log"
    exit 1
  fi
done
if ! cmp -s "$work/this.trace" "$work/other.trace"; then
  echo "$other's monkey trace ($work/other.trace) differs from $game's ($work/this.trace):"
  diff "$work/this.trace" "$work/other.trace" | head -n 20
  exit 1
fi
echo "the same monkey run, $(wc -l <"$work/this.trace") lines of trace"
