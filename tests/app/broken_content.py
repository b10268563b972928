#!/usr/bin/env python3
"""The game refuses broken content at start-up: exit code 2, one line naming file, object and field.

Usage: broken_content.py VOLTARYX CONTENT_DIR WORK_DIR

Each case copies the content into WORK_DIR, breaks one thing and starts the game headless on it.
"""
import json
import os
import shutil
import subprocess
import sys


def level_controller(scene):
    for obj in scene["objects"]:
        for comp in obj.get("components", []):
            if comp["type"] == "LevelSceneController":
                return obj, comp["fields"]
    raise SystemExit("no LevelSceneController in the workshop scene")


def drop_last_prefab(content):
    _, fields = level_controller(content["scenes/Level.json"])
    fields["LevelPrefabs"].pop()


def empty_client_list(content):
    _, fields = level_controller(content["scenes/Level.json"])
    for key in ("Client", "clientButtons", "LevelPrefabs", "LevelObjects",
                "LevelObjects_for_anim", "Level_timeline"):
        fields[key] = []


def second_ui_controller(content):
    obj, _ = level_controller(content["scenes/Level.json"])
    obj["components"].append({"type": "LevelUIController"})


def scene_listed_twice(content):
    content["settings.json"]["scenes"].append("MainMenu")


def unknown_object_key(content):
    content["scenes/Level.json"]["objects"][2]["colour"] = "red"


def object_name(content, index):
    return content["scenes/Level.json"]["objects"][index].get("name", "SceneObject")


CASES = [
    (drop_last_prefab, lambda c: "scenes/Level.json: /%s: LevelSceneController.LevelPrefabs: 5 entries, "
     "not the 6 of Client: they are indexed together" % level_controller_name(c)),
    (empty_client_list, lambda c: "scenes/Level.json: /%s: LevelSceneController.Client: 0 entries, "
     "outside 1..6" % level_controller_name(c)),
    (second_ui_controller, lambda c: "scenes/Level.json: /%s: LevelUIController: only one "
     "LevelUIController per object; it already has a LevelUIController" % level_controller_name(c)),
    (scene_listed_twice, lambda c: 'settings.json: scenes[%d]: "MainMenu" is already scenes[0]'
     % len(c["settings.json"]["scenes"])),
    (unknown_object_key, lambda c: 'scenes/Level.json: /%s: unknown key "colour"' % object_name(c, 2)),
]


def level_controller_name(content):
    obj, _ = level_controller(content["scenes/Level.json"])
    return obj["name"]


def load(content_dir):
    files = {}
    for folder in ("", "scenes", "templates"):
        for name in sorted(os.listdir(os.path.join(content_dir, folder or "."))):
            rel = os.path.join(folder, name) if folder else name
            if rel.endswith(".json"):
                with open(os.path.join(content_dir, rel), encoding="utf-8") as f:
                    files[rel] = json.load(f)
    return files


def write(content_dir, work, files):
    shutil.rmtree(work, ignore_errors=True)
    shutil.copytree(content_dir, work)
    for rel, doc in files.items():
        with open(os.path.join(work, rel), "w", encoding="utf-8") as f:
            json.dump(doc, f)


def main():
    game, content_dir, work = sys.argv[1:4]
    failures = 0
    for breaks, expected_line in CASES:
        files = load(content_dir)
        expected = expected_line(files)
        breaks(files)
        folder = os.path.join(work, breaks.__name__)
        write(content_dir, os.path.join(folder, "content"), files)
        run = subprocess.run([game, "--headless", "--frames", "1", "--content",
                              os.path.join(folder, "content"), "--data-dir",
                              os.path.join(folder, "data")],
                             capture_output=True, text=True, check=False)
        lines = run.stderr.splitlines()
        if run.returncode != 2 or lines != [expected]:
            failures += 1
            print("%s: exit %d, expected 2 and only the line\n  %s\ngot:\n%s" %
                  (breaks.__name__, run.returncode, expected, "\n".join(lines[:20])), file=sys.stderr)
        else:
            print("%s: refused: %s" % (breaks.__name__, expected))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
