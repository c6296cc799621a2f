"""Ending a started program at the end of a test run."""
import signal
import subprocess
import time


def end(process, wait=15):
    """SIGTERM to a process still running, the kill after wait seconds without its end."""
    if process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(wait)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def xdotool(*args):
    """What xdotool printed, word by word."""
    result = subprocess.run(["xdotool", *args], capture_output=True, text=True)
    return result.stdout.split()


def window_type(window):
    """The window's type; empty for a window that has gone meanwhile."""
    result = subprocess.run(["xprop", "-id", window, "_NET_WM_WINDOW_TYPE"], capture_output=True, text=True)
    return result.stdout.split("=")[-1].strip() if result.returncode == 0 else ""


def visible(pattern, pid):
    """The visible windows of the process whose name matches pattern."""
    return xdotool("search", "--onlyvisible", "--pid", str(pid), "--name", pattern)


def wait_for(what, condition, proc, limit=90):
    """None once condition() holds; else why not (the program ended, or the time ran out)."""
    started = time.monotonic()
    while time.monotonic() - started < limit:
        if condition():
            return None
        if proc.poll() is not None:
            return f"the program ended with {proc.returncode} before {what}"
        time.sleep(0.1)
    return f"no {what} within {limit} s"
