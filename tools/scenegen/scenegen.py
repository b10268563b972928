#!/usr/bin/env python3
"""Writes the game's scenes, device templates, materials and meshes under content/.

The JSON it writes is what the game reads; edit this generator and run scripts/scenes rather
than editing the output."""

import json
import os
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bench  # noqa: E402
import completion  # noqa: E402
import devices  # noqa: E402
import glb  # noqa: E402
import level  # noqa: E402
import level_ui  # noqa: E402
import lighting  # noqa: E402
import menu  # noqa: E402
import room_models  # noqa: E402


def condition_row():
    """One row of the condition panel: a button with 0 name, 1 verdict, 2 picture; hidden
    until the device fills it in."""
    return level_ui.condition_row()


def write_json(path, data, indent=1):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=indent)
        f.write("\n")


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


GENERATED = ("scenes", "templates", "materials", "meshes")


def generate(root):
    meshes = {}
    for make in devices.DEVICES:
        template = make().build(meshes)
        write_json(os.path.join(root, "templates", template["name"] + ".json"), template)
    write_json(os.path.join(root, "templates", "ConditionRow.json"), condition_row())
    write_json(os.path.join(root, "scenes", "Level.json"), level.level_scene())
    write_json(os.path.join(root, "scenes", "MainMenu.json"), menu.menu_scene())
    write_json(os.path.join(root, "scenes", "Bench.json"), bench.bench_scene())
    meshes.update(bench.meshes())
    meshes.update(room_models.meshes())
    meshes.update(devices.shared_meshes())
    write_json(os.path.join(root, "templates", "AdObject.json"), menu.ad_object_template())
    for name, mesh in sorted(meshes.items()):
        write_bytes(os.path.join(root, "meshes", name + ".glb"), glb.glb_bytes(mesh, name))
    materials = dict(devices.MATERIALS)
    materials.update(level.MATERIALS)
    materials.update(completion.MATERIALS)
    materials.update(bench.MATERIALS)
    materials = lighting.finish_materials(materials)
    for name, material in sorted(materials.items()):
        write_json(os.path.join(root, "materials", name + ".json"), material, indent=None)


def files_under(root):
    out = {}
    for folder in GENERATED:
        base = os.path.join(root, folder)
        for dirpath, _, names in os.walk(base):
            for n in names:
                path = os.path.join(dirpath, n)
                with open(path, "rb") as f:
                    out[os.path.relpath(path, root)] = f.read()
    return out


def check(root):
    """Fails when a file the generator makes is missing or differs from what it makes now
    (files of others in the same folders are left alone)."""
    with tempfile.TemporaryDirectory() as fresh:
        generate(fresh)
        want, have = files_under(fresh), files_under(root)
    problems = ["missing: " + n for n in sorted(set(want) - set(have))]
    problems += ["out of date: " + n for n in sorted(want) if n in have and want[n] != have[n]]
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        print("run scripts/scenes and commit the result", file=sys.stderr)
    return 1 if problems else 0


def main():
    args = sys.argv[1:]
    checking = "--check" in args
    args = [a for a in args if a != "--check"]
    root = os.path.abspath(args[0] if args else
                           os.path.join(os.path.dirname(__file__), "..", "..", "content"))
    if checking:
        return check(root)
    generate(root)
    return 0


if __name__ == "__main__":
    sys.exit(main())
