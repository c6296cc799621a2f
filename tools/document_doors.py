#!/usr/bin/env python3
"""Finds code that changes the document past its verbs where the types cannot refuse it.

The document's selected system, its joints and its drawing list are its own: they change
through its verbs (SelectJointSystem, the edits of the pages, AddDrawing, DeleteDrawing, the
command history) and are read through GetSelSystem, GetJoint and GetDrawings. An edit made
outside those verbs marks the document modified through MarkEdited, which repaints the views
with the same step. The compiler refuses the rest; this check keeps what it cannot say. In
the C++ of program/, bench/ and fuzz/ (comments and string literals left out) it lists:
  - the modified flag set outside the document (program/document/) and the report's road to
    it (Protocol::SetModified through ReportDocument), also through a cast to an interface;
and in those and tests/:
  - the read-only drawing list cast writable (const_cast of GetDrawings());
  - a drawing taken by a written position (`GetDrawings()[6]`): the joint drawing of a system
    is GetJointDrawing(code);
  - the access of a class redefined (`#define private public`).
Prints each finding and the count; the exit status is 1 when there is one.
Usage: tools/document_doors.py [repository root]   (default: the current folder)
"""
import pathlib, re, sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from bare_ids import strip  # noqa: E402  comments and literals blanked, lines kept

SCANNED = ('program', 'tests', 'bench', 'fuzz')
# The document marks itself; the report's settings reach the flag through the report's
# interface, which declares it.
MARKS_ITSELF = re.compile(r'^program/document/')
REPORT_ROAD = ('program/report/ReportDocument.h', 'program/report/Protocol.cpp')

SETS_FLAG = re.compile(r'\bSetModifiedFlag\s*\(')
WRITABLE_LIST = re.compile(r'\bconst_cast\s*<[^>]*\bObjectPtrVector\b')
BY_POSITION = re.compile(r'\bGetDrawings\s*\(\s*\)\s*(?:\[|\.GetAt\s*\()\s*\d')
ACCESS = re.compile(r'#\s*define\s+(?:private|protected|class)\b')


def findings(root):
    root = pathlib.Path(root)
    for folder in SCANNED:
        for path in sorted((root / folder).rglob('*')):
            if path.suffix not in ('.cpp', '.h'):
                continue
            relative = path.relative_to(root).as_posix()
            raw = path.read_text(encoding='utf-8')
            # The preprocessor lines are kept as written (strip blanks no directive).
            for no, line in enumerate(strip(raw).splitlines(), 1):
                where = f'{relative}:{no}'
                shown = line.strip()[:110]
                if not relative.startswith('tests/') and not MARKS_ITSELF.match(relative) \
                        and relative not in REPORT_ROAD and SETS_FLAG.search(line):
                    yield f'{where}: sets the modified flag past the document\'s verbs (MarkEdited): {shown}'
                if WRITABLE_LIST.search(line):
                    yield f'{where}: casts the document\'s drawing list writable: {shown}'
                if BY_POSITION.search(line):
                    yield f'{where}: takes a drawing by its position (GetJointDrawing): {shown}'
                if ACCESS.search(line):
                    yield f'{where}: redefines a class\'s access: {shown}'


def main(argv):
    found = list(findings(pathlib.Path(argv[0] if argv else '.')))
    for finding in found:
        print(finding)
    print(len(found))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
