"""Ending a started program at the end of a test run."""
import signal
import subprocess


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
