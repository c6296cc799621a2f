#!/usr/bin/env python3
"""The program ended by TERM, as the end of the session ends it, with a changed document: the
changes are kept for the next start and the settings are written; the next start offers
them, and the document it opens is the one kept, byte for byte.

Runs on an X server of its own (own-display.sh), in a home of its own. The changed document
is the project of the test data cut at 55 % of its bytes, as a file manager opens it: the
reader marks what it brought back modified (the title shows "*Cut.mtk"). After the damage
message is answered (Return), TERM; the run must end within 15 s, with the settings file
written (it names the project among the recent files) and the document kept in
$XDG_DATA_HOME/montak/kept. A second start asks whether to open it (Return: Yes); the kept
files go, the document shows modified, never saved (a document read from a damaged file is
not saved over that file unasked), and TERM keeps it again: the same bytes as the first time.
A third run gets TERM while its damage message waits: it keeps the document and ends.

    session_end.py PROGRAM PROJECT
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import program_end
from program_end import visible, wait_for, window_type, xdotool

TITLE = "MONTAK® Design"


def answer_box(proc):
    """Return on the program's message box, once it is on the screen; None, or why not."""
    boxes = []

    def shown():
        boxes[:] = [w for w in visible(f"^{TITLE}$", proc.pid) if "DIALOG" in window_type(w)]
        return bool(boxes)

    failure = wait_for("message box", shown, proc)
    if failure:
        return failure
    xdotool("windowfocus", "--sync", boxes[0])
    xdotool("key", "--clearmodifiers", "Return")
    return wait_for("the box's close", lambda: boxes[0] not in visible(f"^{TITLE}$", proc.pid), proc, 20)


def terminate(proc, limit=15):
    """TERM, as the end of the session sends it; None once the run has ended, else why not."""
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(limit)
    except subprocess.TimeoutExpired:
        return f"the run did not end within {limit} s of TERM"
    return None


def kept_files(folder):
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def run(program, project, home):
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))
    kept = os.path.join(home, ".local", "share", "montak", "kept")
    settings = os.path.join(home, ".config", "MONTAK", "settings.conf")
    with open(project, "rb") as f:
        data = f.read()
    path = os.path.join(home, "Cut.mtk")
    with open(path, "wb") as f:
        f.write(data[: len(data) * 55 // 100 | 1])

    # The first run: the changed document, then TERM.
    proc = subprocess.Popen([program, "-en", path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        failure = answer_box(proc) or wait_for(
            "changed document", lambda: visible(rf"^{TITLE} - \*Cut\.mtk$", proc.pid), proc) or terminate(proc)
    finally:
        program_end.end(proc, 5)
    if failure:
        return "first run: " + failure
    if not os.path.exists(settings):
        return "no settings were written at TERM"
    with open(settings, encoding="utf-8") as f:
        if "Cut.mtk" not in f.read():
            return "the settings written at TERM lack the recent file"
    names = kept_files(kept)
    documents = [n for n in names if n.endswith(".mtk")]
    if len(documents) != 1 or names != sorted([documents[0], documents[0][:-4] + ".from"]):
        return f"not one kept document with its origin: {names}"
    with open(os.path.join(kept, documents[0]), "rb") as f:
        first = f.read()
    with open(os.path.join(kept, documents[0][:-4] + ".from"), "rb") as f:
        if f.read() != b"":
            return "the document read from a damaged file was kept as the document of that file"
    if "[PROTOCOL]".encode("utf-16-le") not in first:
        return "the kept document is not a whole document"

    # The second run offers it; Yes opens it, modified, and the kept files go.
    proc = subprocess.Popen([program, "-en"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        failure = answer_box(proc) or wait_for(
            "the kept document", lambda: visible(rf"^{TITLE} - \*Untitled$", proc.pid), proc)
        failure = failure or wait_for("the kept files' end", lambda: not kept_files(kept), proc, 20)
        failure = failure or terminate(proc)
    finally:
        program_end.end(proc, 5)
    if failure:
        return "second run: " + failure
    documents = [n for n in kept_files(kept) if n.endswith(".mtk")]
    if len(documents) != 1:
        return f"the second run did not keep its document: {kept_files(kept)}"
    with open(os.path.join(kept, documents[0]), "rb") as f:
        if f.read() != first:
            return "the document kept by the second run differs from the one it opened"

    # A third run gets TERM while its damage message waits for an answer: the document is
    # kept all the same, and the run ends.
    shutil.rmtree(kept)
    proc = subprocess.Popen([program, "-en", path], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        failure = wait_for(
            "message box", lambda: [w for w in visible(f"^{TITLE}$", proc.pid) if "DIALOG" in window_type(w)], proc)
        failure = failure or terminate(proc)
    finally:
        program_end.end(proc, 5)
    if failure:
        return "third run: " + failure
    documents = [n for n in kept_files(kept) if n.endswith(".mtk")]
    if len(documents) != 1:
        return f"the run ended while its message waited kept no document: {kept_files(kept)}"
    return None


def main():
    program, project = sys.argv[1], sys.argv[2]
    home = tempfile.mkdtemp(prefix="montak-session-end-")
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
