#!/usr/bin/env python3
"""Prints the text a browser shows of a report page, as one line.

Usage: report_text.py FILE
The page is read by html5lib (its encoding from the byte-order mark); markup is dropped,
every run of white space (non-breaking spaces too) becomes one blank.
"""
import sys

import html5lib


def main(path):
    with open(path, "rb") as f:
        data = f.read()
    doc = html5lib.parse(data, treebuilder="etree", namespaceHTMLElements=False)
    body = doc.find(".//body")
    if body is None:
        return 1
    sys.stdout.buffer.write((" ".join("".join(body.itertext()).split()) + "\n").encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
