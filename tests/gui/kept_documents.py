#!/usr/bin/env python3
"""Kept documents never overwrite each other, and every one is offered: two runs of the program
with the same process id (each in a process-id space of its own, as after a reboot or in a
sandbox, `unshare --pid --fork`: the program is process 1 in both), one home folder.

The first run opens g1.mtk, a project cut at 55 % of its bytes (the reader marks what it brought
back modified), answers the damage message and gets TERM, as the end of the session sends it:
its document is kept. The second run opens g2.mtk, cut the same way; after its damage message
it offers g1's kept document, which is answered No ("offered again at the next start"), then
it gets TERM: its document is kept beside the first, whose files keep every byte. A third run
(without a file) offers both, the newer first, each answered No; TERM keeps nothing more, and
every kept file is as it was.

Runs on an X server of its own (own-display.sh), in a home of its own; skipped (77) when the
system refuses a process-id space of its own.

    kept_documents.py PROGRAM PROJECT
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

import program_end
from program_end import visible, wait_for, window_type, xdotool

TITLE = "MONTAK® Design"


def program_pid(proc):
    """The program's process as this process-id space sees it: the child of unshare."""
    try:
        with open(f"/proc/{proc.pid}/task/{proc.pid}/children") as f:
            children = f.read().split()
    except OSError:
        return None
    return int(children[0]) if children else None


def boxes(own_pid):
    return [w for w in visible(f"^{TITLE}$", own_pid) if "DIALOG" in window_type(w)]


def answer_box(proc, own_pid, key):
    """key on the program's next message box, once it is on the screen; None, or why not."""
    shown = []

    def there():
        shown[:] = boxes(own_pid)
        return bool(shown)

    failure = wait_for("message box", there, proc)
    if failure:
        return failure
    xdotool("windowfocus", "--sync", shown[0])
    xdotool("key", "--clearmodifiers", key)
    failure = wait_for("the box's close", lambda: shown[0] not in boxes(own_pid), proc, 20)
    return failure and f"{failure} (answered {key})"


def terminate(proc, limit=15):
    """TERM to the program (not to unshare), then the run's end."""
    pid = program_pid(proc) if proc.args[0] == "unshare" else proc.pid
    if pid is None:
        return "the program's process was not found"
    os.kill(pid, signal.SIGTERM)
    try:
        proc.wait(limit)
    except subprocess.TimeoutExpired:
        return f"the run did not end within {limit} s of TERM"
    return None


def kept_files(folder):
    files = {}
    if os.path.isdir(folder):
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as f:
                files[name] = f.read()
    return files


def run(program, project, home):
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
    kept = os.path.join(home, ".local", "share", "montak", "kept")
    with open(project, "rb") as f:
        data = f.read()
    for name in ("g1.mtk", "g2.mtk"):
        with open(os.path.join(home, name), "wb") as f:
            f.write(data[: len(data) * 55 // 100 | 1])

    def start(arguments, own_space=True):
        command = (["unshare", "--pid", "--fork"] if own_space else []) + [program, "-en"] + arguments
        return subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    # The first run: g1 changed, then TERM.
    proc = start([os.path.join(home, "g1.mtk")])
    try:
        failure = answer_box(proc, 1, "Return") or wait_for(
            "changed g1", lambda: visible(rf"^{TITLE} - \*g1\.mtk$", 1), proc) or terminate(proc)
    finally:
        program_end.end(proc, 5)
    if failure:
        return "first run: " + failure
    first = kept_files(kept)
    if sorted(first) != ["1.from", "1.mtk"]:
        return f"the first run did not keep its document as process 1: {sorted(first)}"

    # The second run with the same process id: g2's damage message, then the offer of g1's
    # kept document (No), then TERM.
    proc = start([os.path.join(home, "g2.mtk")])
    try:
        failure = answer_box(proc, 1, "Return") or answer_box(proc, 1, "n") or wait_for(
            "changed g2", lambda: visible(rf"^{TITLE} - \*g2\.mtk$", 1), proc) or terminate(proc)
    finally:
        program_end.end(proc, 5)
    if failure:
        return "second run: " + failure
    second = kept_files(kept)
    for name, data in first.items():
        if second.get(name) != data:
            return f"the second run wrote over the first run's {name}"
    new = sorted(set(second) - set(first))
    if new != ["1-2.from", "1-2.mtk"]:
        return f"the second run did not keep its document beside the first: {sorted(second)}"
    if "[PROTOCOL]".encode("utf-16-le") not in second["1-2.mtk"]:
        return "the second kept document is not a whole document"

    # A third run offers both, one after the other; No to each, and TERM keeps nothing new.
    proc = start([], own_space=False)
    try:
        failure = (answer_box(proc, proc.pid, "n") or answer_box(proc, proc.pid, "n") or
                   wait_for("the offers' end", lambda: not boxes(proc.pid), proc, 20) or terminate(proc))
    finally:
        program_end.end(proc, 5)
    if failure:
        return "third run: " + failure
    if kept_files(kept) != second:
        return f"the kept files changed in a run that opened none: {sorted(kept_files(kept))}"
    return None


def main():
    program, project = sys.argv[1], sys.argv[2]
    probe = subprocess.run(["unshare", "--pid", "--fork", "true"], capture_output=True, text=True)
    if probe.returncode != 0:
        print("skipped: no process-id space of its own (unshare --pid: %s)" % probe.stderr.strip())
        return 77
    home = tempfile.mkdtemp(prefix="montak-kept-documents-")
    try:
        failure = run(program, project, home)
    finally:
        shutil.rmtree(home, ignore_errors=True)
    if failure:
        print(failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
