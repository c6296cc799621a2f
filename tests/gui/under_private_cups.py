#!/usr/bin/env python3
"""Runs a command with a printing system of its own: a private CUPS scheduler (print_runs.py's
PrivateCups, in a temporary folder, no system service) whose default printer, the tests' PDF
printer, prints on the paper named by default. CUPS_SERVER names the scheduler's socket for
the command; the script ends with the command's status, or 77 (skipped) as another user than
root, for whom cups-pdf's printer is not set up.

    under_private_cups.py PAPER COMMAND...
"""
import os
import random
import subprocess
import sys

from print_runs import PrivateCups


def main():
    if os.geteuid() != 0:
        print("skipped: the private scheduler's printer is set up only by root")
        return 77
    paper, command = sys.argv[1], sys.argv[2:]
    cups = PrivateCups(True, random.randrange(100000, 900000, 1000), paper)
    try:
        return subprocess.run(command, env=dict(os.environ, **cups.environment())).returncode
    finally:
        cups.stop()


if __name__ == "__main__":
    sys.exit(main())
