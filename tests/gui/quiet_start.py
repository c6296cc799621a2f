#!/usr/bin/env python3
"""The program started as a user starts it, in the ribbon and in the classic interface, prints
nothing to its console: no warning of its own, of GTK's or of WebKit's.

Runs on an X server of its own (own-display.sh). Each start has a new home; the classic one
finds the classic interface in its settings. A normal start readies a report view once the
main window is idle, which starts WebKit's web process: the run waits for the main window and
for that process, the last of the start's work, then ends the program with SIGTERM and reads
what it printed.

    quiet_start.py PROGRAM
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import program_end

SETTINGS_KEY = "[Q-Tan Dededuz GmbH\\MONTAK\u00ae Design\\Settings]"


def has_window(pid):
    result = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "^MONTAK® Design"],
                            capture_output=True, text=True)
    return bool(result.stdout.split())


def has_web_process(pid):
    """Whether a child of pid is WebKit's web process."""
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                text = stat.read()
        except OSError:
            continue  # gone meanwhile
        name = text[text.find("(") + 1 : text.rfind(")")]
        parent = int(text.rsplit(")", 1)[1].split()[1])
        if parent == pid and name.startswith("WebKitWebProc"):
            return True
    return False


def wait_for(what, condition, proc, limit=90):
    started = time.monotonic()
    while time.monotonic() - started < limit:
        if proc.poll() is not None:
            return f"the program ended with {proc.returncode} before {what}"
        if condition():
            return None
        time.sleep(0.1)
    return f"no {what} within {limit} s"


def start(program, classic):
    home = tempfile.mkdtemp(prefix="montak-quiet-start-")
    try:
        if classic:
            os.makedirs(os.path.join(home, ".config", "MONTAK"))
            with open(os.path.join(home, ".config", "MONTAK", "settings.conf"), "w", encoding="utf-8") as f:
                f.write(SETTINGS_KEY + "\nRibbons=i:0\n")
        env = dict(os.environ, HOME=home)
        for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"):
            env.pop(name, None)
        console = os.path.join(home, "console.txt")
        with open(console, "wb") as out:
            proc = subprocess.Popen([program, "-en"], env=env, stdout=out, stderr=subprocess.STDOUT)
        try:
            failure = wait_for("main window", lambda: has_window(proc.pid), proc) or wait_for(
                "web process", lambda: has_web_process(proc.pid), proc)
        finally:
            program_end.end(proc, 20)
        with open(console, encoding="utf-8", errors="replace") as f:
            printed = [line for line in f.read().splitlines() if line.strip()]
        return failure, printed
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main():
    program = sys.argv[1]
    status = 0
    for classic in (False, True):
        name = "classic" if classic else "ribbon"
        failure, printed = start(program, classic)
        if failure:
            print(f"{name} start: {failure}")
            status = 1
        if printed:
            print(f"{name} start printed:")
            for line in printed:
                print("  " + line)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
