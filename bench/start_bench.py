#!/usr/bin/env python3
"""Start benchmark: starts the program N times under Xvfb until its main window is first
painted, each time beside a bare wxWidgets frame with a menu bar and a panel (the floor,
montak_start_floor), and prints the median and spread of wall time, processor time, peak
memory and loaded libraries at first paint, for both, with the ratio of the program's to the
floor's.

Build first (a Release build of its own):
    cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
    cmake --build build-release -j 2 --target MONTAK montak_webview montak_start_floor \
        data_language data_material data_section data_bmp
(the data files the start reads: without them it starts without catalog and materials) then
    bench/start_bench.py --bin build-release/bin --runs 15

Without DISPLAY it runs itself under xvfb-run. Each run of the program gets a new, empty home
(no stored settings: the switch names the language, the ribbon interface of a first start);
the program writes its figures at its first paint and ends there (MONTAK_START_LOG,
MONTAK_START_EXIT). Wall time is counted here from the start of the process to the line; CPU,
memory and libraries are the process's own figures at that moment (for a program that writes
only its time and memory and runs on, an older one, CPU and libraries are read from /proc
right after its line, and the program is ended).
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

LINE = re.compile(r"painted ([\d.]+) s after the start(?:, CPU ([\d.]+) s)?, peak memory (\d+) MB(?:, (\d+) libraries)?")


def from_proc(pid):
    """CPU seconds and shared libraries of a process that is still running (a program that
    writes its line without those figures and runs on: they are read right after the line)."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    cpu = (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
    libraries = set()
    with open(f"/proc/{pid}/maps") as maps:
        for line in maps:
            at = line.find("/")
            if at >= 0 and ".so" in line[at:]:
                libraries.add(line[at:].strip())
    return cpu, len(libraries)


def run_once(argv, env, timeout):
    start = time.monotonic()
    process = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    figures = None
    try:
        for line in process.stderr:
            match = LINE.search(line)
            if match:
                wall = time.monotonic() - start
                cpu, libs = match.group(2), match.group(4)
                if cpu is None or libs is None:
                    cpu, libs = from_proc(process.pid)
                figures = {"wall": wall, "cpu": float(cpu), "peak": float(match.group(3)), "libs": float(libs)}
                break
        if process.poll() is None and figures is not None:
            process.kill()
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
    if figures is None:
        raise SystemExit(f"no first-paint line from {argv[0]} (exit {process.returncode})")
    return figures


def summary(values):
    values = sorted(values)
    return statistics.median(values), values[0], values[-1]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build-release/bin", help="folder of MONTAK and montak_start_floor")
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--timeout", type=float, default=60.0)
    parser.add_argument("--floor", help="the floor program (default: montak_start_floor in --bin)")
    parser.add_argument("--switch", default="-de", help="language switch of the program (no language dialog)")
    args = parser.parse_args()

    if not os.environ.get("DISPLAY"):
        xvfb = shutil.which("xvfb-run")
        if not xvfb:
            raise SystemExit("no DISPLAY and no xvfb-run")
        os.execv(xvfb, [xvfb, "-a", "-s", "-screen 0 1280x900x24", sys.executable] + sys.argv)

    folder = os.path.abspath(args.bin)
    program = os.path.join(folder, "MONTAK")
    floor = os.path.abspath(args.floor) if args.floor else os.path.join(folder, "montak_start_floor")
    for path in (program, floor):
        if not os.access(path, os.X_OK):
            raise SystemExit(f"missing {path}: build the targets MONTAK montak_webview montak_start_floor")

    results = {"program": [], "floor": []}
    load_before = os.getloadavg()
    scratch = tempfile.mkdtemp(prefix="montak-start-bench-")
    try:
        # The two take turns, so that both meet the same load.
        for run in range(args.runs):
            home = os.path.join(scratch, f"home{run}")
            os.makedirs(home)
            env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_DATA_HOME=os.path.join(home, ".local/share"),
                       MONTAK_START_LOG="1", MONTAK_START_EXIT="1")
            results["floor"].append(run_once([floor], env, args.timeout))
            results["program"].append(run_once([program, args.switch], env, args.timeout))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    load_after = os.getloadavg()

    print(f"start benchmark: {args.runs} runs each, {program}")
    print(f"load average (1, 5, 15 min) before {load_before[0]:.2f} {load_before[1]:.2f} {load_before[2]:.2f},"
          f" after {load_after[0]:.2f} {load_after[1]:.2f} {load_after[2]:.2f}; {os.cpu_count()} processors")
    rows = (("wall", "wall time to first paint", "s", 3), ("cpu", "CPU time to first paint", "s", 3),
            ("peak", "peak memory at first paint", "MB", 0), ("libs", "shared libraries at first paint", "", 0))
    print(f"{'':34} {'program: median (min-max)':>30} {'floor: median (min-max)':>30} {'ratio':>7}")
    for key, title, unit, digits in rows:
        cells = []
        medians = []
        for who in ("program", "floor"):
            median, low, high = summary([r[key] for r in results[who]])
            medians.append(median)
            cells.append(f"{median:.{digits}f} ({low:.{digits}f}-{high:.{digits}f}) {unit}")
        ratio = medians[0] / medians[1] if medians[1] else float("nan")
        print(f"{title:34} {cells[0]:>30} {cells[1]:>30} {ratio:>7.2f}")


if __name__ == "__main__":
    main()
