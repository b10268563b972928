#!/usr/bin/env python3
"""Checks that includes only point down the layers of the source tree.

The engine's folders are ordered; a file may include its own folder and the folders before it.
The game may include the engine, its own folder, the game state and the one table of ad calls;
only the game's registry sees every game folder. The workshop's own folders are ordered too,
with its two hubs open to all of them. The backends and the scenario runner see the
engine only. Exit 1 lists every include that breaks a rule.
"""
import pathlib
import re
import sys

ENGINE_ORDER = ["core", "scene", "content", "input", "audio", "animation", "services", "render",
                "physics", "ui"]
AD_CALLS = "game/ads/ad_calls.h"
# The workshop's folders, in order: each includes its own and those before it. The two hubs, the
# level controller and the level interface (each with its static instance), serve every folder.
WORKSHOP_ORDER = ["walking", "device", "inspection", "level", "level_ui", "feedback"]
WORKSHOP_HUBS = ("game/workshop/level/level_scene_controller.h",
                 "game/workshop/level_ui/level_ui_controller.h")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def engine_layer(path):
    """Index of an engine folder, len(ENGINE_ORDER) for the setup file at the engine's top."""
    parts = path.split("/")
    if len(parts) == 2:
        return len(ENGINE_ORDER)
    return ENGINE_ORDER.index(parts[1]) if parts[1] in ENGINE_ORDER else None


def problem(source, target):
    """Why `source` (relative to src/) may not include `target`, or None."""
    top, ttop = source.split("/")[0], target.split("/")[0]
    if ttop not in ("platform", "game", "desktop", "driver", "app"):
        return None  # a system or third-party header
    if top == "platform":
        if ttop != "platform":
            return "the engine knows nothing of " + ttop
        have, want = engine_layer(source), engine_layer(target)
        if have is None or want is None:
            return "not in a known engine folder"
        if want > have:
            return "engine layer %s includes the higher layer %s" % (
                source.split("/")[1], target.split("/")[1])
        return None
    if top == "game":
        if ttop == "platform":
            return None
        if ttop != "game":
            return "the game includes only the engine and itself"
        sub, tsub = source.split("/")[1], target.split("/")[1]
        if sub == tsub == "workshop" and "." not in source.split("/")[2]:
            return workshop_problem(source, target)
        if "." in sub or sub == tsub or tsub == "state":
            return None  # the game's registry, the folder itself, the shared state
        if target == AD_CALLS:
            return None  # the one table of ad calls serves every game folder
        return "game folder %s includes game folder %s" % (sub, tsub)
    if top in ("desktop", "driver"):
        return None if ttop in ("platform", top) else top + " sees only the engine"
    return None


def workshop_problem(source, target):
    """Why a file of one workshop folder may not include `target` of the workshop, or None."""
    if target in WORKSHOP_HUBS:
        return None
    here, there = source.split("/")[2], target.split("/")[2]
    if here not in WORKSHOP_ORDER or there not in WORKSHOP_ORDER:
        return "not in a known workshop folder"
    if WORKSHOP_ORDER.index(there) > WORKSHOP_ORDER.index(here):
        return "workshop folder %s includes the later folder %s" % (here, there)
    return None


def main(argv):
    src = pathlib.Path(argv[1] if len(argv) > 1 else "src")
    bad = []
    for f in sorted(src.rglob("*")):
        if f.suffix not in (".h", ".cpp"):
            continue
        rel = f.relative_to(src).as_posix()
        for target in INCLUDE.findall(f.read_text()):
            why = problem(rel, target)
            if why:
                bad.append("%s: includes %s: %s" % (rel, target, why))
    for line in bad:
        print(line)
    print("%d include(s) break the layer rules" % len(bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
