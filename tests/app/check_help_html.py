#!/usr/bin/env python3
"""Reads the shipped help and licence pages as a browser would.

Usage: check_help_html.py ROOT PAGE...
Each PAGE (a path below ROOT) must be UTF-8 HTML5 that html5lib reads without a parse error,
with a lang attribute and a title; every link to another page of ROOT must name a page that
exists and, with "#anchor", an element of that page whose id is the anchor. Prints one line
per page and exits with 0 when every page passed.
"""
import os
import sys
import urllib.parse

import html5lib


def parse(path):
    with open(path, "rb") as f:
        data = f.read()
    parser = html5lib.HTMLParser(tree=html5lib.getTreeBuilder("etree"), namespaceHTMLElements=False)
    doc = parser.parse(data, transport_encoding=None)
    return data, parser, doc


def ids_of(path):
    _, _, doc = parse(path)
    return {e.get("id") for e in doc.iter() if e.get("id")}


def check(root, page):
    path = os.path.join(root, page)
    problems = []
    data, parser, doc = parse(path)
    try:
        data.decode("utf-8")
    except UnicodeDecodeError as e:
        problems.append("not UTF-8: %s" % e)
    if (parser.documentEncoding or "").lower().replace("-", "") != "utf8":
        problems.append("encoding %s" % parser.documentEncoding)
    for pos, code, data_vars in parser.errors:
        problems.append("%s at %s %s" % (code, pos, data_vars))
    html = doc if doc.tag == "html" else doc.find(".//html")
    if html is None or not html.get("lang"):
        problems.append("no lang")
    title = doc.find(".//title")
    if title is None or not (title.text or "").strip():
        problems.append("no title")
    links = 0
    for a in doc.iter("a"):
        href = a.get("href") or ""
        parts = urllib.parse.urlsplit(href)
        if parts.scheme or parts.netloc:
            continue
        links += 1
        target = os.path.normpath(os.path.join(os.path.dirname(path), urllib.parse.unquote(parts.path))) if parts.path else path
        if not os.path.isfile(target):
            problems.append("link %s: no page" % href)
        elif parts.fragment and parts.fragment not in ids_of(target):
            problems.append("link %s: no anchor" % href)
    print("%s: %d links; %s" % (page, links, "; ".join(problems) if problems else "OK"))
    return not problems


def main(root, pages):
    ok = True
    for page in pages:
        ok = check(root, page) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
