#!/usr/bin/env bash
# The same script and seed give the same trace, byte for byte, whatever the build: the trace this
# build's scenario test wrote is compared with the one each other build present writes of the
# same script. Exit 77 (skipped) when no other build is there.
# Usage: same_trace.sh SCRIPT TRACE WORK_DIR OTHER_GAME...
set -uo pipefail
script="$1"
trace="$2"
work="$3"
shift 3
mkdir -p "$work"
name=$(basename "$script" .vs)
compared=0
for game in "$@"; do
  [ -x "$game" ] || continue
  build=$(basename "$(dirname "$game")")
  out="$work/$name.$build.trace"
  if ! "$game" --headless --script "$script" --trace "$out" >/dev/null 2>"$out.err"; then
    echo "the $build build fails the script:"
    tail -n 20 "$out.err"
    exit 1
  fi
  if ! cmp -s "$trace" "$out"; then
    echo "the $build build's trace ($out) differs from this build's ($trace):"
    diff "$trace" "$out" | head -n 20
    exit 1
  fi
  compared=$((compared + 1))
  echo "$build: the same trace, $(wc -l <"$out") lines"
done
if [ "$compared" -eq 0 ]; then
  echo "no other build to compare with (build the presets it compares with first)"
  exit 77
fi
