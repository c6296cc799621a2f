#!/usr/bin/env python3
"""Finds code that decides by joint system outside the registry and the systems' classes.

A joint system is said once: its row in program/model/JointSystems.h (its traits, page bits,
family, pictures) and its own classes (model/Joint<KEY>); each layer's table of systems (the
drawing builders, the report's check writers, the system commands) names every system in a row. Any other code asks the
row or the joint: the rest of those tables' files is checked as any other file, and a
system's own files may name only their own system.

The system's code is a type of its own (JointSystemCode): a comparison with a number, a case
label, arithmetic or an index by a code does not compile. This check keeps what the type
cannot say. In the C++ of program/ (comments and string literals left out) it lists:
  - a name of a system code (the enumerators of JointSystemCode in model/ElementJoint.h and
    the short names kWWA … of model/JointSystems.h);
  - a joint or drawing of the document's lists taken by its position (`Joints[6]`,
    `Drawings[i]`): the document gives the joint of a system (GetJoint);
and in program/, tests/ and bench/:
  - a comparison of a system code, an index or a name holding one with a number
    (`joint->GetType() != 7`, `SelJoint > 1`, `code == 7` after `auto code = j.GetType()`),
    arithmetic on a code (`GetType() - 1`), a switch on one, and a table indexed by one
    (`kNames[j.GetType()]`, `kJointSystems[6]`, `JointSystemAt(6)`);
  - a code turned into its number or back (static_cast, a functional or C cast such as
    `int(j.GetType())`, `JointSystemCode{7}`, `JointSystemCode(7)`, a cast of a name holding a
    code, the file's key SystemFileKey with FileNumberOf, FileSelectionOf and their inverses)
    outside the registry and the document file's reader and writers (the type refuses most of
    them; the check also sees a bit_cast, also of a function's parameter);
  - a system's short name compared with a text (`row.key == "COR"`);
  - a cast to a system's class (dynamic_cast<CJointCOR*>, static_cast<CJointWWB&>, typeid)
    outside that system's own files;
  - a loop over the systems to a written count or to a system's name
    (`for (int system = 0; system < 7; ++system)`, `system <= kCOR`);
  - in the tests and benchmarks, a system selected by its index as a number (`SetSelJoint(2)`,
    `for (int system : {0, 6})`) or a name `system` holding one compared with a number
    (`system == 6`, `c.system != 6`);
  - a count of the systems written as a number: the count (kSystemCount, the rows' or the
    document's joints' count) compared with a number (`kSystemCount == 7`,
    `doc.Joints.GetCount() == 7`, `EXPECT_EQ(kSystemCount, 7)`), and an array as large as the
    registry has rows that holds the systems (`std::array<double, 7>`, `double bySystem[7]`:
    of a system's type, named for the systems or filled by a walk over them nearby);
  - a system told apart by a field of its row other than its code: the field compared with a
    number, a text or a named constant (`row.nameText == 48`, `row.traits == 0`, `!row.traits`,
    `row.page == kPageHogging`, `std::string(row.pictureFolder) == "Corbel/"`,
    `row.limits.maxB2 == 0.3601`, `row.make == &MakeJointOf<CJointCOR>`), and a system's own
    constants (kLimitsCOR, kPicturesCOR, kElementTypesCOR, kDetailPicturesCOR,
    MakeJointOf<CJointCOR>) outside the registry and that system's files;
  - the address of a system handed out (`FindJointSystem(code).operator->()`,
    `std::addressof(row)`): a system is no place; and a reference kept to the system of a
    lookup (`const JointSystem& row = *FindJointSystem(code);`), which ends with its statement
    (keep a copy: `const JointSystem row = …`).
Prints each finding and the count; the exit status is 1 when there is one.
Usage: tools/system_decisions.py [repository root]   (default: the current folder)
"""
import pathlib, re, sys

from bare_ids import strip  # comments and literals blanked, lines kept

# The registry: it names the systems.
TABLES = (
    'program/model/ElementJoint.h',
    'program/model/JointSystems.h',
    'program/model/JointSystems.cpp',
)
# The layers' tables of systems: in these files a row of a table keyed by system code names
# its system; every other line is checked.
LAYER_TABLES = (
    'program/jointdrawing/DrawCJoint.cpp',
    'program/report/CheckWriters.h',
    'program/ui/SystemCommands.h',
)
TABLE_ROW = re.compile(r'^\s*\{\s*JointSystemCode::k\w+\s*,')
REGISTRY = ('program/model/ElementJoint.h', 'program/model/JointSystems.h', 'program/model/JointSystems.cpp',
            'tests/model/JointSystemsTest.cpp')
# The document file's reader and writers (and their tests) turn a code into its number and back.
FILE_CODE = ('program/document/DocumentReader.cpp', 'program/document/DocumentWriter.cpp', 'program/model/JointRecord.cpp',
             'tests/document/DocumentReaderTest.cpp')
# A system's own files: model/Joint<KEY>.h/.cpp and their tests.
SYSTEM_FILE = re.compile(r'^(?:program/model/Joint([A-Z]{3})\.(?:h|cpp)|tests/model/Joint([A-Z]{3})Test\.cpp)$')
SCANNED = ('program', 'tests', 'bench', 'fuzz')

# What holds a system code or index.
GET_TYPE = r'(?:\b[\w.]+\s*(?:->|\.)\s*|\bGetSelJoint\(\)\s*->\s*|\bthis\s*->\s*|(?<![\w.>]))GetType\(\)'
INDEX = r'(?:\b(?:SelJoint|selJoint|systemIndex|jointIndex)\b(?!\s*[.(\[])|\b(?:GetSelJointIndex|JointIndex|GetSelSystem)\(\))'
OPERATOR = r'(?:==|!=|<=|>=|<(?![<=])|>(?![>=]))'
NUMBER = r'(?:-?\d+\b(?!\.)|kSystemCount\b)'
# Whether there is a system at all (an index of −1 is none): no decision between systems.
IS_NONE = re.compile(r'.*(?:<|>=)\s*0|0\s*(?:>|<=).*|.*[=!]=\s*-1|-1\s*[=!]=.*', re.S)
# The element's type code is a number of the catalog, not a system.
NOT_A_SYSTEM = re.compile(r'(?:Element|element|el|m|Montak|box)\s*(?:->|\.)\s*GetType\(\)')


def cast_to_class(classes):
    return re.compile(r'\b(?:dynamic_cast|static_cast|reinterpret_cast)\s*<\s*(?:const\s+)?CJoint(' + '|'.join(classes)
                      + r')\s*[*&]|\btypeid\s*\(\s*(?:const\s+)?CJoint(' + '|'.join(classes) + r')\s*\)')
NUMBER_TYPE = r'(?:int|long|long\s+long|unsigned|short|char|bool|std::size_t|size_t|std::u?int\d+_t|u?int\d+_t|double|float)'
FILE_NUMBER = re.compile(r'\b(?:FileNumberOf|SystemCodeOfFileNumber|FileSelectionOf|SystemCodeOfFileSelection)\s*\(|\bSystemFileKey\b'
                         r'|\b(?:static_cast|reinterpret_cast|bit_cast)\s*<\s*JointSystemCode\s*>'
                         r'|\bJointSystemCode\s*[({]\s*[^)}\s]|\(\s*JointSystemCode\s*\)'
                         r'|\b(?:(?:static_cast|bit_cast)\s*<\s*' + NUMBER_TYPE + r'\s*>|std::to_underlying|' + NUMBER_TYPE
                         + r')\s*[({]\s*[^;]*?(?:GetType\(\)|GetSelSystem\(\)|\.code\b|->code\b|\bSelJoint\b)'
                         r'|\(\s*' + NUMBER_TYPE + r'\s*\)\s*[^;]*?(?:GetType\(\)|GetSelSystem\(\)|\.code\b|->code\b|\bSelJoint\b)')
# A cast of a name that holds a code (a local `JointSystemCode system = j.GetType()`).
HELD_CAST = r'\b(?:(?:static_cast|bit_cast)\s*<\s*' + NUMBER_TYPE + r'\s*>|std::to_underlying|' + NUMBER_TYPE \
            + r')\s*[({]\s*(?:{0})\s*[)}]|\(\s*' + NUMBER_TYPE + r'\s*\)\s*(?:{0})\b'
# A joint of the document's list by its position, a drawing by a written position.
BY_POSITION = re.compile(r'\bJoints\s*(?:\[|\.GetAt\s*\()|\bDrawings\s*(?:\[|\.GetAt\s*\()\s*\d')
TABLE_INDEX = re.compile(r'\[[^\]\[]*(?:GetType\(\)|GetSelSystem\(\)|\bSelJoint\b)[^\]\[]*\]|\b(?:kJointSystems|JointSystemRows::kRows)\s*\['
                         r'|\bkJointSystems\s*\.\s*(?:begin|end)\s*\(\s*\)\s*(?:[-+\[]|\)\s*[-+])'
                         r'|\b(?:std::)?(?:next|prev|advance)\s*\(\s*(?:\w+::)?kJointSystems\b')
# A system selected by its index written as a number (the tests and benchmarks; the program
# selects through the document's and the pages' own values).
SELECT_BY_NUMBER = re.compile(r'\b(?:SetSelJoint|GetJoint|Select)\s*\(\s*\d+\s*\)|\b(?:Joints|joints)\s*\[\s*\d+\s*\]'
                              r'|\b(?:selJoint|SelJoint)\s*=\s*\d+\s*;')
# In the tests and benchmarks a name `system` (or a case's `c.system`) holds a system's index.
TEST_SYSTEM = r'(?<![\w>])(?:\w+\.)?system\b(?!\s*(?:->|[.(\[]))'
# The program's own calls that take a system, given a number.
SELECTS_BY_NUMBER = re.compile(r'\b(?:SetSelJoint|GetJoint|SelectJointSystem)\s*\(\s*\d')
SYSTEMS_BY_NUMBER = re.compile(r'\bfor\s*\([^;:)]*\bsystem\s*:\s*\{\s*\d')
# The count of the systems: the registry's, the rows' and the document's joints'.
SYSTEM_COUNT = (r'(?:\bkSystemCount\b|\bkJointSystems\s*\.\s*size\s*\(\s*\)|\bstd::size\s*\(\s*kJointSystems\s*\)'
                r'|\b(?:Joints|joints|joints_)\s*(?:\.|->)\s*(?:GetCount|GetSize|size)\s*\(\s*\))')
RECEIVER = r'(?:[\w\]\[]+\s*(?:\.|->)\s*)*'  # doc. or d->
COUNT_WRITTEN = re.compile(SYSTEM_COUNT + r'\s*' + OPERATOR + r'\s*(\d+)\b(?!\.)|(?<![\w.])(\d+)\s*' + OPERATOR + r'\s*'
                           + SYSTEM_COUNT + r'|\b(?:EXPECT|ASSERT)_(?:EQ|NE|LT|LE|GT|GE)\s*\(\s*(?:' + RECEIVER + SYSTEM_COUNT
                           + r'\s*,\s*(\d+)|(\d+)\s*,\s*' + RECEIVER + SYSTEM_COUNT + r')\s*\)')
# An array of a written size (std::array<T, n>, T name[n], std::bitset<n>) and what makes it
# the systems': a system's type, a name for the systems, a walk over the systems nearby.
ARRAY_OF = re.compile(r'\bstd::array\s*<\s*([^;]*?)\s*,\s*(\d+)\s*>\s*(\w*)|\bstd::bitset\s*<\s*(\d+)\s*>\s*(\w*)'
                      r'|\b([\w:]+[\s*&]+)(\w+)\s*\[\s*(\d+)\s*\]\s*(?:=|;|\{)')
OF_SYSTEMS = re.compile(r'JointSystem|CJoint|DrawCJoint|[Ss]ystem|[Jj]oint')
WALKS_SYSTEMS = re.compile(r':\s*(?:kJointSystems|JointSystemCodes\s*\(\s*\))|\bkSystemCount\b')
# A row's fields beside its code, compared with a number, a text or a named constant, or
# taken as a whole (!row.traits); a system's own constants by their names.
ROW_FIELD = r'(?:\.|->)\s*(?:nameText|reportNameText|traits|page|pictureFolder|helpTopic|alpha5|pictures|elementTypes|make|details|limits\s*\.\s*\w+)\b'
WRITTEN_VALUE = r'(?:-?\d|"|\(\s*k[A-Z]|std::string\s*[({]\s*"|&\s*(?:k[A-Z]|MakeJointOf\b)|k[A-Z]\w*\b(?!\s*[.(\[])|MakeJointOf\b)'
FIELD_COMPARED = re.compile(ROW_FIELD + r'(?:\s*\.\s*\w+\s*\(\s*\))?\s*\)?\s*(?:==|!=|<=|>=|<(?![<=])|>(?![>=]))\s*'
                            + WRITTEN_VALUE + r'|' + WRITTEN_VALUE.replace('(?!\\s*[.(\\[])', '') + r'[^;()=!<>]*?\)?\s*(?:==|!=|<=|>=|<|>)\s*'
                            r'(?:std::string\s*[({]\s*)?[\w\]\[.>-]*' + ROW_FIELD
                            + r'|!\s*[\w\]\[.>-]*(?:\.|->)\s*(?:traits|page)\b(?!\s*[&.(])')
# A reference bound to the system of a lookup, which lives until the statement ends.
LOOKUP_REFERENCE = re.compile(r'\bJointSystem\s*&\s*\w+\s*=\s*\*\s*(?:FindJointSystem|FirstOfFamily)\s*\(')
ADDRESS = re.compile(r'\.\s*operator\s*(?:->|&)\s*\(|\bstd::addressof\s*\(')
SWITCH = re.compile(r'\bswitch\s*\(([^)]*(?:\)[^)]*)?)\)')
LOOP = re.compile(r'\bfor\s*\(\s*(?:int|unsigned|std::size_t|size_t)\s+(\w+)\s*=\s*-?\d+\s*;\s*\1\s*(<|<=)\s*(\d+)\s*;')
# What a loop variable over the systems selects.
SELECTS = r'(?:GetJoint|SetSelJoint|JointSystemAt|Select|SceneName|Layout|MakeJointDrawing|Joint|ShearJoint)\s*\(\s*{0}\b' \
          r'|\b(?:Joints|joints|joints_|Drawings|drawings|drawings_)\s*\[\s*{0}\s*\]|\bselJoint\s*=\s*{0}\b' \
          r'|\bSelJoint\s*=\s*{0}\b'


def enumerators(path, type_name):
    """The named codes of the type: its constants defined after the class
    (`inline constexpr JointSystemCode JointSystemCode::kCorbel{7};`), none left out."""
    text = strip(path.read_text(encoding='utf-8'))
    names = re.findall(r'\b' + type_name + r'\s+' + type_name + r'::(k\w+)\s*[{=]', text)
    if not names:
        sys.exit(f'{path}: no constants of {type_name} found')
    return [name for name in names if name != 'kNone']


def keys(path):
    text = path.read_text(encoding='utf-8')
    return re.findall(r'\{"([A-Z]{3})"\}', text)


def systems(root):
    """The registry's systems: for each short name ("WWA"), the names of its code (the
    enumerator of its row and its short name kWWA)."""
    text = strip((root / 'program/model/JointSystems.h').read_text(encoding='utf-8'), keep_literals=True)
    rows = re.findall(r'\{\s*(?:JointSystemCode::)?(k\w+)\s*,\s*\{"([A-Z]{3})"\}', text)
    if not rows:
        sys.exit('program/model/JointSystems.h: no system rows found')
    short = dict((code, name) for name, code in re.findall(r'\b(k[A-Z]{3})\s*=\s*JointSystemCode::(k\w+)', text))
    return {key: {code} | ({short[code]} if code in short else set()) for code, key in rows}


def held_names(lines):
    """For each line, the names declared up to 40 lines before it to hold a system code or
    index (a local JointSystemCode or a function's parameter, or a name given GetType() or
    SelJoint)."""
    declared = []
    for no, line in enumerate(lines):
        for m in re.finditer(r'\bJointSystemCode\s*&?\s*(\w+)\s*[,)]', line):
            declared.append((no, m.group(1)))
        for m in re.finditer(r'\b(?:JointSystemCode|auto|int)\s+(\w+)\s*(?:=\s*|\{)([^;]*)', line):
            value = m.group(2)
            if re.match(r'\s*(?:FindJointSystem|SystemOf|FirstOfFamily)\s*\(', value):
                continue  # a system (its handle), not its code
            if m.group(0).startswith('JointSystemCode') or (re.search(GET_TYPE, value) and not NOT_A_SYSTEM.search(value)) \
                    or re.search(INDEX, value):
                declared.append((no, m.group(1)))
    return [{name for at, name in declared if at <= no <= at + 40} for no in range(len(lines))]


def comparisons(value):
    return [re.compile(value + r'\s*' + OPERATOR + r'\s*' + NUMBER),
            re.compile(r'(?<![\w.])' + NUMBER + r'\s*' + OPERATOR + r'\s*' + value)]


def findings(root):
    by_key = systems(root)
    names = sorted(set(enumerators(root / 'program/model/ElementJoint.h', 'JointSystemCode'))
                   | set().union(*by_key.values()))
    cast = cast_to_class(sorted(by_key))
    # A name of the command namespace (cmd::kGalleryCorbel) is a command, not a system.
    # (cmd::kGalleryCorbel is a command, JointFamily::kCorbel a family.)
    name = re.compile(r'(?<![\w:])(\w+::)?(' + '|'.join(names) + r')\b')
    loop_to_name = re.compile(r'\bfor\s*\(\s*(?:int|unsigned|std::size_t|size_t)\s+(\w+)\s*=[^;]*;\s*\1\s*(?:<|<=)\s*'
                              r'(?:\w+::)?(?:' + '|'.join(names) + r')\b')
    count = len(by_key)
    own_constant = re.compile(r'\bk(?:Limits|Pictures|ElementTypes|DetailPictures)(' + '|'.join(sorted(by_key))
                              + r')\b|\bMakeJointOf\s*<\s*CJoint(' + '|'.join(sorted(by_key)) + r')\s*>')
    key = re.compile(r'"(?:' + '|'.join(sorted(by_key)) + r')"')
    key_compare = re.compile(r'(?:==|!=)\s*' + key.pattern + r'|' + key.pattern + r'\s*(?:==|!=)'
                             r'|\b(?:strcmp|compare)\s*\([^;]*' + key.pattern)
    for folder in SCANNED:
        for path in sorted((root / folder).rglob('*')):
            if path.suffix not in ('.cpp', '.h'):
                continue
            relative = path.relative_to(root).as_posix()
            program = relative.startswith('program/')
            own = SYSTEM_FILE.match(relative)
            raw = path.read_text(encoding='utf-8')
            text = strip(raw)
            lines = text.splitlines()
            literal_lines = strip(raw, keep_literals=True).splitlines()
            held_by_line = held_names(lines)
            registry = relative in TABLES
            # A system's own files name their own system only.
            own_names = by_key.get(own.group(1) or own.group(2), set()) if own else set()
            for no, line in enumerate(lines, 1):
                table_row = relative in LAYER_TABLES and TABLE_ROW.match(line)
                held = held_by_line[no - 1]
                value = '(?:' + GET_TYPE + '|' + INDEX + ('|\\b(?:' + '|'.join(sorted(held)) + r')\b(?!\s*[.(\[])'
                                                          if held else '') + ')'
                # (A loop to a written count is reported as such below.)
                compare = comparisons(value) if program or LOOP.match(line.strip()) \
                    else comparisons('(?:' + value + '|' + TEST_SYSTEM + ')')
                where = f'{relative}:{no}'
                shown = line.strip()[:110]
                if program and not registry and not table_row and relative != 'program/ui/CommandIds.h':
                    for m in name.finditer(line):
                        if m.group(1) in (None, 'JointSystemCode::') and m.group(2) not in own_names:
                            yield f'{where}: names the system {m.group(2)}: {shown}'
                if relative in REGISTRY:
                    continue
                checked = NOT_A_SYSTEM.sub('ElementType()', line)
                for comparison in compare:
                    for m in comparison.finditer(checked):
                        if not IS_NONE.fullmatch(m.group(0)):
                            yield f'{where}: compares a system with a number: {m.group(0)}'
                if re.search(GET_TYPE + r'\s*[-+*/%]', checked) or re.search(r'[-+*/%]\s*' + GET_TYPE, checked):
                    yield f'{where}: reckons with a system code: {shown}'
                for m in SWITCH.finditer(checked):
                    if re.search(value, m.group(1)):
                        yield f'{where}: switches on a system: {m.group(0)}'
                if not registry and TABLE_INDEX.search(checked):
                    yield f'{where}: indexes a table by a system: {shown}'
                if (not program or SELECTS_BY_NUMBER.search(checked)) and (
                        SELECT_BY_NUMBER.search(checked) or SYSTEMS_BY_NUMBER.search(checked)):
                    yield f'{where}: selects a system by its number: {shown}'
                if relative not in FILE_CODE and (FILE_NUMBER.search(checked) or (
                        held and re.search(HELD_CAST.replace('{0}', '|'.join(sorted(held))), checked))):
                    yield f'{where}: turns a system code into a number or back: {shown}'
                if relative not in FILE_CODE and BY_POSITION.search(checked):
                    yield f'{where}: takes a joint or drawing by its position: {shown}'
                if no <= len(literal_lines) and key_compare.search(literal_lines[no - 1]):
                    yield f'{where}: compares a system\'s short name: {literal_lines[no - 1].strip()[:110]}'
                for m in cast.finditer(line):
                    system = m.group(1) or m.group(2)
                    if own and system in own.groups():
                        continue
                    yield f'{where}: casts to the system class CJoint{system}: {m.group(0)}'
                loop = LOOP.match(line.strip())
                if loop and int(loop.group(3)) in (6, 7, 8):
                    variable = loop.group(1)
                    body = '\n'.join([line] + lines[no:no + 6])
                    if variable == 'system' or re.search(SELECTS.format(re.escape(variable)), body):
                        yield f'{where}: loops over the systems to a written count: {shown}'
                if loop_to_name.search(checked):
                    yield f'{where}: loops over the systems to a system\'s name: {shown}'
                for m in COUNT_WRITTEN.finditer(checked):
                    if int(next(g for g in m.groups() if g is not None)) > 1:
                        yield f'{where}: writes the count of the systems as a number: {m.group(0)}'
                for m in ARRAY_OF.finditer(checked):
                    size = m.group(2) or m.group(4) or m.group(8)
                    if int(size) != count:
                        continue
                    near = '\n'.join(lines[max(0, no - 6):no + 8])
                    if OF_SYSTEMS.search((m.group(1) or '') + ' ' + (m.group(3) or m.group(5) or m.group(6) + m.group(7))) \
                            or WALKS_SYSTEMS.search(near):
                        yield f'{where}: holds the systems in an array of a written size: {m.group(0)}'
                if no <= len(literal_lines):
                    for m in FIELD_COMPARED.finditer(literal_lines[no - 1]):
                        yield f'{where}: tells a system by a field of its row: {m.group(0).strip()}'
                for m in own_constant.finditer(line):
                    if not own or (m.group(1) or m.group(2)) not in own.groups():
                        yield f'{where}: names a system\'s own constant: {m.group(0)}'
                if LOOKUP_REFERENCE.search(checked):
                    yield f'{where}: keeps a reference to a lookup\'s system, gone after the statement: {shown}'
                if ADDRESS.search(checked):
                    yield f'{where}: takes the address of a system: {shown}'


def main(argv):
    root = pathlib.Path(argv[0] if argv else '.')
    found = list(findings(root))
    for finding in found:
        print(finding)
    print(len(found))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
