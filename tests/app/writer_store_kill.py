#!/usr/bin/env python3
"""The export script's store of the document beside the report under a free name, killed
(SIGKILL) at each step of its end: before the copy takes its name, and after, before the
copy's temporary name goes. Neither leaves an empty document (a kill between claiming the name
and filling it left a Wall.odt of 0 bytes): the name holds nothing or the whole document, and a
document already there ("Wall.odt" the engineer edited) keeps every byte.

    writer_store_kill.py SCRIPT
"""
import importlib.util
import os
import shutil
import signal
import sys
import tempfile

import uno  # noqa: F401  (the script needs the bridge; the office itself is not started)

DOCUMENT = b"PK\x03\x04 the formatted report " * 200


class Document:
    """What store() asks of the office's document: its kind, and storing its bytes at a URL."""

    def supportsService(self, name):
        return False

    def storeToURL(self, url, properties):
        with open(uno.fileUrlToSystemPath(url), "wb") as out:
            out.write(DOCUMENT)


def run_killed(script, folder, scratch, call):
    """store() into folder with free_name, the process killed at the first call of os.<call>."""
    child = os.fork()
    if child == 0:
        try:
            spec = importlib.util.spec_from_file_location("WriterExport", script)
            module = importlib.util.module_from_spec(spec)
            spec.loader.exec_module(module)
            real = getattr(os, call)

            def killed(*args, **kwargs):
                os.kill(os.getpid(), signal.SIGKILL)
                return real(*args, **kwargs)

            setattr(os, call, killed)
            module.store(Document(), os.path.join(folder, "Wall.odt"), scratch, free_name=True)
        finally:
            os._exit(0)
    _, status = os.waitpid(child, 0)
    return os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGKILL


def check(script):
    edited = b"the engineer's own notes"
    for existing in (False, True):
        for call in ("replace", "link", "remove"):
            folder = tempfile.mkdtemp(prefix="montak-store-kill-")
            scratch = tempfile.mkdtemp(prefix="montak-store-scratch-")
            try:
                if existing:
                    with open(os.path.join(folder, "Wall.odt"), "wb") as out:
                        out.write(edited)
                case = "%s, killed at os.%s" % ("Wall.odt there" if existing else "no Wall.odt", call)
                killed = run_killed(script, folder, scratch, call)
                if call != "replace" and not killed:
                    return case + ": the store was not killed"
                for name in sorted(os.listdir(folder)):
                    if name.startswith("."):
                        continue
                    with open(os.path.join(folder, name), "rb") as f:
                        data = f.read()
                    if name == "Wall.odt" and existing:
                        if data != edited:
                            return case + ": the engineer's Wall.odt was changed"
                    elif data != DOCUMENT:
                        return "%s: %s holds %d bytes, not the whole document" % (case, name, len(data))
            finally:
                shutil.rmtree(folder, ignore_errors=True)
                shutil.rmtree(scratch, ignore_errors=True)
    return None


def main():
    failure = check(sys.argv[1])
    if failure:
        print(failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
