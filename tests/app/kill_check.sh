#!/usr/bin/env bash
# The kill test's check is only worth its figures if it sees a loss: after a clean kill it must
# pass, then refuse notes that claim a write the store never took, then refuse a damaged store.
# Usage: kill_check.sh VOLTARYX WORK_DIR
set -euo pipefail
game="$1"
dir="$2/store"
rm -rf "$2"
mkdir -p "$dir"

"$game" --headless --kill-test write --data-dir "$dir" --seed 7 >/dev/null 2>&1 &
pid=$!
# Killed once it has acknowledged a few hundred writes, however long that takes.
until [ -f "$dir/kill-acks.log" ] && [ "$(grep -c '^A' "$dir/kill-acks.log")" -ge 300 ]; do
  sleep 0.05
done
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true

fail() { echo "kill_check: $*"; exit 1; }
out=$("$game" --kill-test check --data-dir "$dir") || fail "a clean kill failed the check: $out"
echo "$out" | grep -q ", 0 lost, store clean$" || fail "unexpected: $out"

# "coins" (k636f696e73) said to hold 123456789 when the store never saw that write.
printf 'B 1 i k636f696e73 123456789\nA 1\n' >"$dir/kill-acks.log"
if out=$("$game" --kill-test check --data-dir "$dir"); then fail "a lost write passed: $out"; fi
echo "$out" | grep -q "key k636f696e73 holds .*, the acknowledged writes say int 123456789" ||
  fail "the lost write is not named: $out"
echo "$out" | grep -q ", 1 lost, store clean$" || fail "unexpected: $out"

# A store whose header is overwritten is moved aside when opened, and named as damaged.
printf 'garbage garbage garbage garbage garbage garbage garbage garbage garbage' |
  dd of="$dir/prefs.sqlite" conv=notrunc status=none
rm -f "$dir/prefs.sqlite-wal" "$dir/prefs.sqlite-shm"
if out=$("$game" --kill-test check --data-dir "$dir" 2>/dev/null); then
  fail "a damaged store passed: $out"
fi
echo "$out" | grep -q "DAMAGED: the store was moved aside (prefs.sqlite.corrupt-" ||
  fail "the damage is not named: $out"
echo "kill_check: a clean kill passes, a lost write and a damaged store are refused"
