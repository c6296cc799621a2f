#!/usr/bin/env python3
"""Finds code that decides by joint system outside the registry and the systems' classes.

A joint system is said once: its row in program/model/JointSystems.h (its traits, page bits
and family) and its own classes (model/Joint<KEY>, the drawing classes in
jointdrawing/DrawCJoint); each layer's table of systems (the drawing builders, the report's
check writers, the system commands) names every system in a row. Any other code asks the
row or the class. This lists, in the C++ of program/ (comments and string literals left
out):
  - a name of a system code or index (the enumerators of JointSystemCode in
    model/ElementJoint.h and of SystemIndex in model/JointSystems.h);
  - a comparison of a system code or index with a number (`system == 6`,
    `joint->GetType() != 7`, `SelJoint > 1`, `GetSelJointIndex() == 0`).
Prints each finding and the count; the exit status is 1 when there is one.
Usage: tools/system_decisions.py [repository root]   (default: the current folder)
"""
import pathlib, re, sys

from bare_ids import strip  # comments and literals blanked, lines kept

# The registry, the systems' own classes and the layers' tables of systems.
ALLOWED = (
    'program/model/ElementJoint.h',
    'program/model/JointSystems.h',
    'program/model/JointSystems.cpp',
    'program/jointdrawing/DrawCJoint.h',
    'program/jointdrawing/DrawCJoint.cpp',
    'program/report/CheckWriters.h',
    'program/ui/SystemCommands.h',
)
SYSTEM_CLASS = re.compile(r'^program/model/Joint[A-Z]{3}\.(h|cpp)$')

# What holds a system code or index.
SYSTEM_VALUE = (r'(?:\b(?:system|systemCode|systemIndex|SelJoint|selJoint|jointType|jointIndex|jt)\b(?!\s*[.(\[])'
                r'|\b(?:j|joint|Joint|c\.Joint|corbel)\s*(?:->|\.)\s*GetType\(\)'
                r'|\bGetSelJointIndex\(\)|\bJointIndex\(\))')
OPERATOR = r'(?:==|!=|<=|>=|<(?!<)|>(?!>))'
NUMBER = r'-?\d+\b'
COMPARISONS = [re.compile(SYSTEM_VALUE + r'\s*' + OPERATOR + r'\s*' + NUMBER),
               re.compile(r'(?<![\w.])' + NUMBER + r'\s*' + OPERATOR + r'\s*' + SYSTEM_VALUE)]


def enumerators(path, enum):
    text = strip(path.read_text(encoding='utf-8'))
    m = re.search(r'\benum\s+' + enum + r'\b[^{]*\{([^}]*)\}', text)
    if not m:
        sys.exit(f'{path}: enum {enum} not found')
    return [name for name in re.findall(r'\b(k\w+)\s*=', m.group(1))]


def findings(root):
    names = (enumerators(root / 'program/model/ElementJoint.h', 'JointSystemCode')
             + enumerators(root / 'program/model/JointSystems.h', 'SystemIndex'))
    # A name of the command namespace (cmd::kSystemCorbel) is a command, not a system.
    name = re.compile(r'(?<!::)(?<![\w])(' + '|'.join(names) + r')\b')
    for path in sorted((root / 'program').rglob('*')):
        if path.suffix not in ('.cpp', '.h'):
            continue
        relative = path.relative_to(root).as_posix()
        if relative in ALLOWED or SYSTEM_CLASS.match(relative) or relative == 'program/ui/CommandIds.h':
            continue
        for no, line in enumerate(strip(path.read_text(encoding='utf-8')).splitlines(), 1):
            for m in name.finditer(line):
                yield f'{relative}:{no}: names the system {m.group(1)}: {line.strip()[:110]}'
            for comparison in COMPARISONS:
                for m in comparison.finditer(line):
                    yield f'{relative}:{no}: compares a system with a number: {m.group(0)}'


def main(argv):
    root = pathlib.Path(argv[0] if argv else '.')
    found = list(findings(root))
    for finding in found:
        print(finding)
    print(len(found))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
