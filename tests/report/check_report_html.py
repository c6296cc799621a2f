#!/usr/bin/env python3
"""Reads a report page as a browser would and says what it found.

Usage: check_report_html.py FILE...
For each file: the encoding must come from the byte-order mark (UTF-16LE), html5lib must
report no parse error but the one of the legacy HTML 4.0 DOCTYPE, and the page must hold a
body with at least one table. Prints one line per file: the file, the encoding, the number
of tables and of cells, and the errors found. Exit status 0 when every file passed.
"""
import sys

import html5lib

# html5lib names the HTML 4.0 Transitional DOCTYPE (a legacy one) with this code; it is the
# only error a report page may give.
ALLOWED = {"unknown-doctype"}


def check(path):
    with open(path, "rb") as f:
        data = f.read()
    problems = []
    if not data.startswith(b"\xff\xfe"):
        problems.append("no byte-order mark FF FE")
    parser = html5lib.HTMLParser(tree=html5lib.getTreeBuilder("etree"), namespaceHTMLElements=False)
    doc = parser.parse(data)
    encoding = parser.documentEncoding or ""
    if encoding.lower().replace("-", "") not in ("utf16le", "utf16"):
        problems.append("encoding " + encoding)
    for pos, code, data_vars in parser.errors:
        if code not in ALLOWED:
            problems.append("%s at %s %s" % (code, pos, data_vars))
    tables = doc.findall(".//table")
    cells = doc.findall(".//td") + doc.findall(".//th")
    if doc.find(".//body") is None or not tables:
        problems.append("no body with a table")
    print("%s: encoding %s; %d tables; %d cells; %s" %
          (path, encoding, len(tables), len(cells), "; ".join(problems) if problems else "OK"))
    return not problems


def main(paths):
    ok = True
    for path in paths:
        ok = check(path) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
