#!/usr/bin/env python3
"""Writes the joint-system menu's items of both menus.xrc from the systems' command rows.

A joint system's command is said once, in its row of program/ui/SystemCommands.h (its id),
and its strings once per language, in that language's command string table
(program/app/CommandStrings.de.txt, resources-en/strings.txt: "prompt\\ntitle"). The menu
"Betonierfugensystem" / "Concrete Joint System" of program/ui/resources/menus.xrc (German) and
resources-en/xrc/menus.xrc (English) holds one checkable item per row, in the rows' order,
labelled with the title of the command's string in the menu's language. This script writes
those items in place of the menu's system items and leaves every other byte of the files;
"--check" writes nothing and names each file that differs from what it would write, and a
command without its string.
Usage: tools/make_system_menus.py [--check] [REPOSITORY]   (default: the current folder)
"""
import pathlib
import re
import sys

ROWS = 'program/ui/SystemCommands.h'
# Each menu file with the string table of its language.
MENUS = (
    ('program/ui/resources/menus.xrc', 'program/app/CommandStrings.de.txt'),
    ('resources-en/xrc/menus.xrc', 'resources-en/strings.txt'),
)
ROW = re.compile(r'^\s*\{\s*JointSystemCode::k\w+\s*,\s*(\d+)\s*,', re.M)
ITEM = re.compile(r'^<object class="wxMenuItem" name="(\d+)">.*</object>\n', re.M)


def command_ids(root):
    """The systems' command ids, in the rows' order."""
    ids = [int(n) for n in ROW.findall((root / ROWS).read_text(encoding='utf-8'))]
    if not ids:
        sys.exit(f'{ROWS}: no system command rows found')
    return ids


def titles(path):
    """The title (the part after the first "\\n") of each command's string of a table."""
    found = {}
    for line in path.read_text(encoding='utf-8').splitlines():
        if line.startswith('['):
            if line != '[STRINGS]' and found:
                break
            continue
        number, tab, text = line.partition('\t')
        if tab and number.isdigit() and '\\n' in text:
            found[int(number)] = text.split('\\n', 1)[1]
    return found


def xml_text(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')


def written(menus, ids, title_of):
    """The menu file with its system items written from the rows; the items found must stand
    together, one after the other."""
    items = [m for m in ITEM.finditer(menus) if int(m.group(1)) in ids]
    if not items:
        raise ValueError('no item of a joint system\'s command')
    for before, after in zip(items, items[1:]):
        if before.end() != after.start():
            raise ValueError(f'the items of {before.group(1)} and {after.group(1)} do not stand together')
    block = ''.join(f'<object class="wxMenuItem" name="{n}"><label>{xml_text(title_of[n])}</label>'
                    f'<checkable>1</checkable></object>\n' for n in ids)
    return menus[:items[0].start()] + block + menus[items[-1].end():]


def main(argv):
    check = '--check' in argv
    args = [a for a in argv if a != '--check']
    root = pathlib.Path(args[0] if args else '.').resolve()
    ids = command_ids(root)
    differ = 0
    for menu_file, table in MENUS:
        title_of = titles(root / table)
        lacking = [n for n in ids if not title_of.get(n)]
        if lacking:
            print(f'{table}: no string with a title for the command(s) {", ".join(map(str, lacking))}')
            differ += 1
            continue
        path = root / menu_file
        menus = path.read_text(encoding='utf-8')
        try:
            text = written(menus, ids, title_of)
        except ValueError as e:
            print(f'{menu_file}: {e}')
            differ += 1
            continue
        if text != menus:
            if check:
                print(f'{menu_file}: the joint-system items differ from the rows (run tools/make_system_menus.py)')
                differ += 1
            else:
                path.write_text(text, encoding='utf-8', newline='\n')
                print(f'{menu_file}: written')
    return 1 if differ else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
