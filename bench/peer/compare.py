#!/usr/bin/env python3
"""The peer scene in this engine and in Godot 3, case by case, interleaved in one run.

usage: compare.py VX_BENCH [REPETITIONS]

Each repetition runs every case once in each engine, one after the other, so that a busy machine
spreads its noise over both. Prints per case the median and the range of each engine's mean frame
time and the ratio of the medians. Godot 3 runs headless (the Debian package godot3-server).
"""
import json
import os
import re
import statistics
import subprocess
import sys

CASES = [("tick", 300), ("tick", 1000), ("tick", 10000), ("move", 300), ("move", 1000),
         ("move", 10000), ("tweens", 300), ("tweens", 1000)]
OURS = {"tick": "BM_PeerSceneTick", "move": "BM_PeerSceneMove", "tweens": "BM_PeerSceneTweens"}
HERE = os.path.dirname(os.path.abspath(__file__))


def ours(vx_bench, case, n):
    name = f"{OURS[case]}/{n}/iterations:3000$"
    out = subprocess.run([vx_bench, f"--benchmark_filter={name}", "--benchmark_format=json"],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)["benchmarks"][0]["real_time"]


def godot(case, n):
    out = subprocess.run(["godot3-server", "--path", os.path.join(HERE, "godot"), "--fixed-fps",
                          "60", "-s", "peer.gd", "--", case, str(n)],
                         check=True, capture_output=True, text=True,
                         stdin=subprocess.DEVNULL).stdout
    return float(re.search(r" ([0-9.]+) us", out).group(1))


def main():
    vx_bench = sys.argv[1]
    repetitions = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    times = {c: ([], []) for c in CASES}
    for _ in range(repetitions):
        for case, n in CASES:
            times[(case, n)][0].append(ours(vx_bench, case, n))
            times[(case, n)][1].append(godot(case, n))
    print("| case | ours (µs) | Godot 3 (µs) | Godot / ours |")
    print("|---|---|---|---|")
    for (case, n), (a, b) in times.items():
        ma, mb = statistics.median(a), statistics.median(b)
        print(f"| {case}, N = {n:,} | {ma:.3g} ({min(a):.3g}–{max(a):.3g}) | "
              f"{mb:,.0f} ({min(b):,.0f}–{max(b):,.0f}) | {mb / ma:.0f}× |")


if __name__ == "__main__":
    main()
