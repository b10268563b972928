#!/usr/bin/env python3
"""Checks that no hidden state outlives an engine in the engine, the game or the runner.

A run's state belongs to the engine that runs it (Engine::state, RunStatic): a new engine starts
with nothing. So under src/platform, src/game and src/driver a `static` variable (function-local
or a class's) and a variable at namespace scope must be constant (const, constexpr) or a
RunStatic, unless ALLOWED names it with the reason it is process-wide. Exit 1 lists each one.
The check reads clang-formatted code: namespaces are not indented, so a declaration at the
start of a line is at namespace scope.
"""
import pathlib
import re
import sys

FOLDERS = ("platform", "game", "driver")

# (file relative to src/, variable): why it may live as long as the process.
ALLOWED = {
    ("platform/scene/engine.cpp", "live_engines"):
        "which engines are alive, for the static helpers that have none at hand",
    ("platform/scene/engine.cpp", "framing"): "the engine whose frame is running, for the same",
    ("platform/scene/engine.h", "current_"): "of those two, the one that acts, in one word",
    ("platform/scene/engine.cpp", "next"): "numbers the types of run state: the same in every engine",
    ("platform/scene/component_arena.cpp", "a"):
        "the blocks components are placed in: memory only, each component gives its place back",
    ("platform/core/class_registry.cpp", "r"): "the class registry, filled at start-up",
    ("platform/core/object.h", "slots_"):
        "the handle table: a handle names one object in the process, whichever engine made it",
    ("platform/core/object.cpp", "slots_"): "the handle table's definition",
    ("platform/core/object.h", "free_slots_"): "the handle table's free slots",
    ("platform/core/object.cpp", "free_slots_"): "the handle table's free slots' definition",
    ("platform/core/log.cpp", "instance"): "the log of the process and its sinks",
    ("platform/content/content_error.cpp", "root"): "the content root path",
    ("platform/content/scene_file_checks.cpp", "c"): "record checks, registered at start-up",
    ("driver/property_table.cpp", "t"): "script properties, registered at start-up",
    ("platform/services/files.cpp", "instance"): "the data and cache folders of the process",
    ("platform/services/trace.cpp", "instance"):
        "the outside-event trace's listeners: the process's, across restarts",
    ("platform/services/prefs_store.cpp", "m"):
        "guards the files this process has open, which two engines must not open twice",
    ("platform/services/prefs_store.cpp", "f"): "the files this process has open",
    ("platform/scene/run_faults.cpp", "outside"):
        "faults caught while no engine runs (a content check, before a script's start)",
    ("platform/input/input.cpp", "reported"): "warns once per process of an unknown key name",
    ("platform/core/log.cpp", "in_sink"): "per thread: a sink that logs is not called again",
    ("platform/core/stop_request.cpp", "g_signal"): "a stop signal reaches the process",
    ("driver/monkey.cpp", "g_script_fd"): "the crash handler's file: a signal handler has no engine",
    ("driver/monkey.cpp", "g_crash_note"): "the crash handler's note",
    # Still process-wide, to move into the run's state.
    ("platform/audio/audio.cpp", "l"): "to move: the sound listeners",
    ("platform/audio/audio.cpp", "mixer"):
        "to move: the mixer (the audio device's thread reads it; reset at each start)",
    ("platform/audio/audio.cpp", "listener"): "to move: the mixer's listener",
    ("platform/content/sprite_resources.cpp", "instance"):
        "pictures read from content by path: immutable, shared by every run",
    ("platform/content/asset_library.cpp", "library"):
        "content read from disk: immutable assets, shared by every run",
    ("platform/render/screen.cpp", "s"):
        "the backend's display: its size and picture reader, given before any engine",
    ("platform/services/application.cpp", "spawner"):
        "the backend's way to start a program, given before any engine",
    ("platform/services/prefs.cpp", "current"): "to move: the preferences store bound",
    ("platform/input/input.cpp", "fallback_screen_size"):
        "the backend's display size, given before a run's input exists",
    ("platform/scene/tween_manager.cpp", "next_serial"):
        "numbers the tween managers, so that an old engine's tween handle matches no other's",
    ("driver/trace.cpp", "current"): "to move: the trace of the script running",
}

CONSTANT = re.compile(r"^(?:inline\s+)?(?:static\s+)?(?:inline\s+)?(?:constexpr|const|constinit\s+const)\b")
# `static TYPE NAME` followed by `;`, `=`, `{` or `[`: a variable, never a function.
STATIC_VAR = re.compile(
    r"^\s*(?:inline\s+)?(?:thread_local\s+)?static\s+(?:thread_local\s+)?(?:inline\s+)?"
    r"(?P<type>[\w:<>,\s\*&]+?)[\s\*&]+(?P<name>\w+)\s*(?:;|=|\{|\[)")
# The same at the start of a line, without `static`: a namespace-scope variable or the definition
# of a class's static member (NAME qualified).
GLOBAL_VAR = re.compile(
    r"^(?:thread_local\s+)?(?P<type>[\w:<>,\s\*&]+?)[\s\*&]+(?P<name>[\w:]+)\s*(?:;|=[^=]|\{|\[)")
NOT_A_TYPE = re.compile(r"^(?:return|using|typedef|namespace|template|class|struct|enum|union|"
                        r"friend|extern|goto|case|delete|new|throw|else|do|public|private|"
                        r"protected|co_return|co_yield|co_await)\b")
RUN_STATIC = re.compile(r"\bRunStatic\s*<")


def strip(line):
    """The line without its comment and string contents."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', '""', line)
    return line.split("//")[0].rstrip()


def findings(path, rel):
    out = []
    in_block_comment = False
    for number, raw in enumerate(path.read_text(errors="replace").splitlines(), 1):
        line = raw
        if in_block_comment:
            if "*/" not in line:
                continue
            line = line.split("*/", 1)[1]
            in_block_comment = False
        if "/*" in line and "*/" not in line:
            in_block_comment = True
            line = line.split("/*", 1)[0]
        line = strip(line)
        if not line or line.lstrip().startswith("#"):
            continue
        body = line.strip()
        match = None
        if re.match(r"^\s*(?:inline\s+)?(?:thread_local\s+)?static\b", line):
            if body.startswith("static_assert") or CONSTANT.match(body):
                continue
            match = STATIC_VAR.match(line)
        elif not line[0].isspace() and not NOT_A_TYPE.match(body) and not CONSTANT.match(body):
            match = GLOBAL_VAR.match(line)
            if match and "(" in match.group("type"):
                match = None
        if not match or RUN_STATIC.search(match.group("type")):
            continue
        name = match.group("name").split("::")[-1]
        if name == "operator":
            continue
        if match.group("type").strip() in ("", "else"):
            continue
        if (rel, name) in ALLOWED:
            continue
        out.append("%s:%d: `%s` holds state past its engine: keep it in the run's state "
                   "(Engine::state, RunStatic), make it constant, or allow it in %s with a reason"
                   % (rel, number, name, pathlib.Path(__file__).name))
    return out


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    problems = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                problems += findings(path, path.relative_to(root).as_posix())
    for p in problems:
        print(p)
    print("%d variable(s) hold state past their engine" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
