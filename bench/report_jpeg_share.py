#!/usr/bin/env python3
"""The report's pictures against their JPEG encoding, in instructions: runs the full report of
BM_Report (normal and enhanced pictures) a few times under valgrind's callgrind, one profile
dump after each report, and prints for the last report of each run (made again in the same
session: the fonts loaded, the helper threads started, as after the engineer's first report):

  pictures  the making of the pictures (CMONTAKDoc::RenderDrawingImage: measuring, drawing,
            encoding, making the kept memory white again) with the encoder's helper threads
            (BandHelpers::Serve), every thread counted;
  jpeg      the JPEG encoding of the same pixels (tjCompress2, every thread): the floor;
  report    the whole report run (CMONTAKDoc::WriteReportFiles, the page and the files too)
            with the helper threads;

and their ratios to the floor, and the same for the first report of the run.

Build the benchmarks first (a Release build of their own):
    cmake -S . -B build-bench -DMONTAK_GUI=OFF -DCMAKE_BUILD_TYPE=Release
    cmake --build build-bench -j3 --target montak_bench
then
    bench/report_jpeg_share.py --bench build-bench/bin/montak_bench
"""
import argparse
import glob
import os
import re
import subprocess
import sys
import tempfile

REPORTS = 3  # reports per run: the first pays the fonts' loading

# Inclusive counts of these functions, every thread summed (callgrind's default).
PARTS = {
    "report": "CMONTAKDoc::WriteReportFiles(",
    "pictures": "CMONTAKDoc::RenderDrawingImage(",
    "helpers": "BandHelpers::Serve(",
    "jpeg": "tjCompress2",
}
LINE = re.compile(r"^\s*([\d,]+) \([^)]*\)\s+\S*?:(.*)$")


def inclusive(dump):
    """The inclusive instructions of PARTS in one callgrind dump."""
    text = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", dump],
                          check=True, capture_output=True, text=True).stdout
    counts = {name: 0 for name in PARTS}
    for line in text.splitlines():
        match = LINE.match(line)
        if not match:
            continue
        symbol = match.group(2).replace("(anonymous namespace)::", "")
        for name, function in PARTS.items():
            if counts[name] == 0 and symbol.startswith(function):
                counts[name] = int(match.group(1).replace(",", ""))
    return counts


def run(bench, quality, folder):
    """Dumps of REPORTS full reports with pictures of the quality (0 normal, 1 enhanced)."""
    out = os.path.join(folder, f"q{quality}")
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}.%p",
                    "--dump-after=CMONTAKDoc::WriteReportFiles*", bench,
                    f"--benchmark_filter=BM_Report/2/{quality}/", "--benchmark_min_time=0.0000001",
                    f"--benchmark_repetitions={REPORTS}"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    dumps = sorted(glob.glob(out + ".*.*"), key=lambda d: int(d.rsplit(".", 1)[1]))
    if len(dumps) != REPORTS:
        sys.exit(f"expected {REPORTS} reports under callgrind, found {len(dumps)} dumps")
    return dumps


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bench", default="build-bench/bin/montak_bench")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="montak-share-") as folder:
        for quality, name in ((0, "normal"), (1, "enhanced")):
            dumps = run(args.bench, quality, folder)
            for which, dump in (("again", dumps[-1]), ("first", dumps[0])):
                c = inclusive(dump)
                if c["jpeg"] == 0 or c["pictures"] == 0:
                    sys.exit(f"{dump}: no pictures or no JPEG encoding in the profile")
                pictures = c["pictures"] + c["helpers"]
                report = c["report"] + c["helpers"]
                print(f"{name:8} {which:5}  pictures {pictures:>13,}  jpeg {c['jpeg']:>13,}  "
                      f"pictures/jpeg {pictures / c['jpeg']:.3f}  report/jpeg {report / c['jpeg']:.3f}")


if __name__ == "__main__":
    main()
