#!/usr/bin/env python3
"""Counts bare id numbers in the C++ of the program's windows and pages and of the
application object (program/ui, program/input, program/inputrules, program/app).

A number in the id ranges (1000-9999, 10000-69999) written in code (comments and string
literals left out) is bare unless it is the one definition of a name: `kName = 1234` (a
constexpr or an enum entry), or a joint system's command in its row of ui/SystemCommands.h
(`{JointSystemCode::kCorbel, 32817, ...`). A command number (20000 and up) that
ui/CommandIds.h, app/QuickAccessDefaults.h or a system's row names is bare wherever else it
is defined: its name is written once. Numbers that are no ids
(sizes, ranges, mm and ms) are listed in NOT_IDS by the text around them. Prints each bare
number and the count; the exit status is 1 when there is one.
Usage: tools/bare_ids.py [-q] [paths...]   (default: program/ui program/input program/inputrules program/app)
"""
import pathlib, re, sys

NUMBER = re.compile(r'(?<![\w.])([1-6]\d{4}|[1-9]\d{3})(?![\w.])')
DEFINITION = re.compile(r'\b[A-Za-z_]\w*\s*=\s*$')
# Text right before or after a number that says it is a size, a range or a unit, not an id.
NOT_IDS = [re.compile(p) for p in (
    r'wxSize\(\s*$', r'wxSize\(\d+,\s*$', r'total_\{\s*$', r'total_\{\d+,\s*$',
    r'SetScrollSizes\(wxSize\(\s*$', r'SetRange\(-?\s*$', r'SetRange\(-\d+,\s*$',
    r'\*\s*$', r'/\s*$', r'BindSteps\([^,]*,\s*$', r'Range\(v,[^)]*$', r'Refuse\(v,[^)]*$', r'std::m(in|ax)\($')]


def strip(text, keep_literals=False):
    """The text with comments and (unless kept) string/char literals blanked, lines kept."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            out.append(' ' * (j - i)); i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j])); i = j
        elif c in '"\'':
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == '\\' else 1
            out.append(text[i:j + 1] if keep_literals else c + ' ' * (j - i - 1) + c); i = j + 1
        else:
            out.append(c); i += 1
    return ''.join(out)


# The files that name command numbers: the menus' and bars' ids, and the few the settings
# must know (the quick-access defaults) in a header the application object can include.
COMMAND_IDS = [pathlib.Path('program/ui/CommandIds.h'), pathlib.Path('program/app/QuickAccessDefaults.h')]
# The joint systems' commands: each defined in its system's row.
SYSTEM_COMMANDS = pathlib.Path('program/ui/SystemCommands.h')
SYSTEM_ROW = re.compile(r'\{\s*JointSystemCode::k\w+\s*,\s*$')


def command_numbers():
    numbers = set()
    for path in COMMAND_IDS:
        text = strip(path.read_text(encoding='utf-8'))
        numbers |= {int(n) for n in re.findall(r'\bk\w+\s*=\s*(\d+)', text) if int(n) >= 20000}
    text = strip(SYSTEM_COMMANDS.read_text(encoding='utf-8'))
    numbers |= {int(n) for n in re.findall(r'\{\s*JointSystemCode::k\w+\s*,\s*(\d+)', text)}
    return numbers


def bare(path, commands):
    names = {p.resolve() for p in COMMAND_IDS}
    for no, line in enumerate(strip(path.read_text(encoding='utf-8')).splitlines(), 1):
        for m in NUMBER.finditer(line):
            before = line[:m.start()]
            if any(p.search(before) for p in NOT_IDS):
                continue
            if DEFINITION.search(before) and (path.resolve() in names
                                              or int(m.group(1)) not in commands):
                continue
            if path.resolve() == SYSTEM_COMMANDS.resolve() and SYSTEM_ROW.search(before):
                continue
            yield no, m.group(1), line.strip()


def main(argv):
    quiet = '-q' in argv
    roots = [a for a in argv if a != '-q'] or ['program/ui', 'program/input', 'program/inputrules', 'program/app']
    count = 0
    commands = command_numbers()
    for root in roots:
        for path in sorted(pathlib.Path(root).rglob('*')):
            if path.suffix in ('.cpp', '.h'):
                for no, number, line in bare(path, commands):
                    count += 1
                    if not quiet:
                        print(f'{path}:{no}: {number}: {line[:110]}')
    print(count)
    return 1 if count else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
