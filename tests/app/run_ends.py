#!/usr/bin/env python3
"""How a run of the game ends when it cannot start or is asked to stop.

Usage: run_ends.py VOLTARYX WORK_DIR [--window]

Bad options are refused with exit 2 and one line naming option and value; a second copy on one
data folder is refused with exit 3; without any home folder the game says progress cannot be
saved and writes nowhere; SIGTERM and SIGINT end a run with 128 + the signal, progress stored.
With --window (under an X server) the signals are sent to the window's runs instead.
"""
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import time

VOLTARYX, WORK = sys.argv[1], sys.argv[2]
WINDOW = "--window" in sys.argv[3:]
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


def fresh(name):
    path = os.path.join(WORK, name)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def run(args, **kw):
    return subprocess.run([VOLTARYX] + args, capture_output=True, text=True, timeout=60, **kw)


def stored(data, key):
    db = sqlite3.connect(os.path.join(data, "prefs.sqlite"))
    row = db.execute("SELECT value FROM prefs WHERE key = CAST(? AS BLOB)", (key,)).fetchone()
    db.close()
    return row[0] if row else None


def options_refused():
    data = fresh("options")
    cases = [
        (["--seed", "-1"], "--seed", "-1"),
        (["--seed", "18446744073709551616"], "--seed", "18446744073709551616"),
        (["--seed", "7x"], "--seed", "7x"),
        (["--frames", "-3"], "--frames", "-3"),
        (["--frames", "2147483648"], "--frames", "2147483648"),
        (["--monkey", "nan"], "--monkey", "nan"),
        (["--monkey", "inf"], "--monkey", "inf"),
        (["--monkey", "1e30"], "--monkey", "1e30"),
        (["--monkey", "0"], "--monkey", "0"),
        (["--frames", "1", "--frame-times", "/nonexistent/x"], "--frame-times", "/nonexistent/x"),
        (["--frames", "1", "--frame-times", data], "--frame-times", data),
        (["--quality", "ugly"], "--quality", "ugly"),
        (["--kill-test", "maybe"], "--kill-test", "maybe"),
        (["--no-such-option"], "--no-such-option", ""),
    ]
    for args, option, value in cases:
        r = run(["--headless", "--data-dir", data] + args)
        lines = r.stderr.strip().splitlines()
        check(r.returncode == 2 and len(lines) == 1 and option in lines[0] and value in lines[0],
              f"{args}: exit {r.returncode}, {lines}")
    check(not os.path.exists(os.path.join(data, "prefs.sqlite")),
          "a refused option wrote the store")
    r = run(["--headless", "--frames", "1", "--data-dir", ""])
    check(r.returncode == 2 and "--data-dir" in r.stderr, f"empty --data-dir: {r.returncode}")


def long_script(path, earned):
    # A key written before the start, then waits far longer than the test runs.
    with open(path, "w") as f:
        f.write(f'pref set int "Earned" {earned}\nstart\n' + "wait 86400\n" * 200)
    return path


def second_copy_refused():
    data = fresh("two-copies")
    first = subprocess.Popen([VOLTARYX, "--headless", "--frames", "2000000000", "--data-dir", data],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.5)
    for args in (["--headless", "--frames", "10"],
                 ["--headless", "--script", long_script(os.path.join(WORK, "short.vs"), 1)]):
        r = run(args + ["--data-dir", data])
        check(r.returncode == 3 and "ALREADY RUNNING" in r.stderr,
              f"second copy {args}: exit {r.returncode}: {r.stderr[-300:]}")
    first.send_signal(signal.SIGTERM)
    first.wait(timeout=30)
    r = run(["--headless", "--frames", "10", "--data-dir", data])
    check(r.returncode == 0, f"once the first copy is gone the next one starts: {r.returncode}")
    with open(os.path.join(data, "voltaryx.log")) as log:
        in_use = [l for l in log if "ALREADY RUNNING" in l]
    check(len(in_use) == 1, f"one log line for the refused copy: {in_use}")


def no_home():
    if os.getuid() != 0:
        print("run_ends: not root, the user database cases are skipped")
        return
    env = {k: v for k, v in os.environ.items() if k not in ("HOME", "XDG_DATA_HOME")}
    temp = fresh("tmp")
    env["TMPDIR"] = temp

    def as_user(uid):
        def become():
            os.setgid(uid)
            os.setuid(uid)
        return become

    # nobody's home in the user database is a folder that does not exist.
    r = run(["--headless", "--frames", "10"], env=env, preexec_fn=as_user(65534))
    check("/nonexistent/.local/share/voltaryx" in r.stderr,
          f"the account's home from the user database: {r.stderr[-400:]}")
    # An account the user database does not know has no home at all.
    r = run(["--headless", "--frames", "10"], env=env, preexec_fn=as_user(4242424))
    check(r.returncode == 0 and "PROGRESS CANNOT BE SAVED: THERE IS NO HOME FOLDER" in r.stderr,
          f"no home: exit {r.returncode}: {r.stderr[-400:]}")
    check(os.listdir(temp) == [], f"nothing written to the temporary folder: {os.listdir(temp)}")


def ends_on(sig, args, data, expect_earned):
    p = subprocess.Popen([VOLTARYX] + args + ["--data-dir", data], stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True)
    time.sleep(4 if WINDOW else 2)
    p.send_signal(sig)
    try:
        _, err = p.communicate(timeout=30)
    except subprocess.TimeoutExpired:
        p.kill()
        failures.append(f"{args} still running 30 s after {sig.name}")
        return
    check(p.returncode == 128 + sig.value, f"{args} {sig.name}: exit {p.returncode}: {err[-300:]}")
    check(stored(data, "coins") == 100, f"{args} {sig.name}: the menu's coins are stored")
    if expect_earned:
        check(stored(data, "Earned") == 5, f"{args} {sig.name}: the script's key is stored")


def signals_end_runs():
    script = long_script(os.path.join(WORK, "long.vs"), 5)
    for sig in (signal.SIGTERM, signal.SIGINT):
        if WINDOW:
            ends_on(sig, ["--script", script, "--window"], fresh("window-script"), True)
            ends_on(sig, ["--frames", "2000000000"], fresh("window"), False)
        else:
            ends_on(sig, ["--headless", "--script", script], fresh("script"), True)
            ends_on(sig, ["--headless", "--frames", "2000000000"], fresh("headless"), False)


os.makedirs(WORK, exist_ok=True)
if not WINDOW:
    options_refused()
    second_copy_refused()
    no_home()
signals_end_runs()
for f in failures:
    print("FAIL:", f)
print(f"run_ends: {len(failures)} failure(s)")
sys.exit(1 if failures else 0)
