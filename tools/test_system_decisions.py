#!/usr/bin/env python3
"""The system-decision check against decisions planted in a copy of the registry.

Each planted rewrite decides by joint system the way the registry's type and rows forbid
(a code compared with a number through any receiver or name, a switch, arithmetic, a table
indexed by a code, a short name compared with a text, a code turned into its number) and
each cast to a system's class outside its files: the check must report every one, and
nothing in the lines written the allowed way. Given a C++ compiler (argument 2), each
rewrite is also compiled in a scratch file outside the registry: all but the few that only
the check can see must fail to compile, and the same file without the rewrite compiles.
Usage: tools/test_system_decisions.py REPOSITORY [C++ COMPILER]
"""
import pathlib, re, shutil, subprocess, sys, tempfile, unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import system_decisions  # noqa: E402

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.').resolve()
COMPILER = sys.argv[2] if len(sys.argv) > 2 else None

# (name, statement inside a CJoint method with `joint`, `pJoint`, `doc` and `row` at hand,
#  whether the type alone refuses it)
REWRITES = [
    ('GetType() == 7', 'if (joint.GetType() == 7) return 1;', True),
    ('a switch on j.GetType() with case 7', 'switch (joint.GetType()) { case 7: return 1; default: break; }', True),
    ('code == 7', 'const auto code = joint.GetType(); if (code == 7) return 1;', True),
    ('another variable name', 'const auto kind = joint.GetType(); if (kind == 7) return 1;', True),
    ('kJointSystems[6]', 'if (kJointSystems[6].IsCorbel()) return 1;', True),
    ('GetType() - 1 == 5', 'if (joint.GetType() - 1 == 5) return 1;', True),
    ('pJoint->', 'if (pJoint->GetType() == 7) return 1;', True),
    ('this->', 'if (this->GetType() == 7) return 1;', True),
    ('bare GetType() in a CJoint method', 'if (GetType() == 7) return 1;', True),
    ('GetSelJoint()->GetType()', 'if (doc.GetSelJoint()->GetType() == 7) return 1;', True),
    ('a table indexed by a system', 'static const int kBySystem[] = {0, 1, 2, 3, 4, 5, 6, 7}; '
     'return kBySystem[joint.GetType()];', True),
    ('key == "COR"', 'if (row.key == "COR") return 1;', True),
    ('7 == GetType()', 'if (7 == joint.GetType()) return 1;', True),
    ('GetType() != 7', 'if (joint.GetType() != 7) return 1;', True),
    ('GetType() >= 5', 'if (joint.GetType() >= 5) return 1;', True),
    ('the number of the code', 'if (static_cast<int>(joint.GetType()) == 7) return 1;', False),
    # What the type of the index cannot say either.
    ('GetSelJointIndex() == 6', 'if (doc.GetSelJointIndex() == 6) return 1;', False),
    ('JointSystemAt(6)', 'if (JointSystemAt(6)->IsCorbel()) return 1;', False),
    ('the short name as a text', 'if (std::string(row.key.text) == "COR") return 1;', False),
]

# The casts of the former code, each at its place.
CASTS = [
    ('program/report/ProtocolChecks.cpp', 'const auto* wwb = dynamic_cast<const CJointWWB*>(&j);'),
    ('program/report/ProtocolSections.cpp',
     'if (dynamic_cast<const CJointWWB*>(c.Joint) && std::fabs(c.Joint->nx) > 1e-9) s << kBr << kBr << kBr;'),
    ('program/inputrules/SystemPageRules.cpp',
     'const CJointCOR* Corbel(const CJoint& joint) { return dynamic_cast<const CJointCOR*>(&joint); }'),
    ('program/inputrules/SystemPageRules.cpp', 'CJointCOR* Corbel(CJoint& joint) { return dynamic_cast<CJointCOR*>(&joint); }'),
    ('program/inputrules/DrawnValueEdit.cpp', 'const auto* corbel = dynamic_cast<const CJointCOR*>(&joint);'),
    ('program/inputrules/DrawnValueEdit.cpp', 'auto* corbel = dynamic_cast<CJointCOR*>(&joint);'),
    ('program/report/ProtocolCorbel.cpp', 'const auto* corbel = dynamic_cast<const CJointCOR*>(c.Joint);'),
    ('program/report/ProtocolCorbel.cpp', 'const auto* corbel = dynamic_cast<const CJointCOR*>(c.Joint);'),
    ('program/report/ProtocolSections.cpp', 'const auto* cor = dynamic_cast<const CJointCOR*>(&j);'),
    ('program/report/ProtocolSections.cpp', 'const auto* cor = dynamic_cast<const CJointCOR*>(&j);'),
    ('program/input/SystemPage.cpp', 'const CJointCOR* Corbel(const CJoint& j) { return dynamic_cast<const CJointCOR*>(&j); }'),
    ('program/input/SystemPage.cpp', 'CJointCOR* Corbel(CJoint& j) { return dynamic_cast<CJointCOR*>(&j); }'),
    ('program/input/SystemPage.cpp', 'if (auto* corbel = dynamic_cast<CJointCOR*>(&j)) corbel->cvu = v * 0.001;'),
    ('program/jointdrawing/DrawRightSection.cpp', 'if (const auto* corbel = dynamic_cast<const CJointCOR*>(&joint)) {'),
    ('program/jointdrawing/DrawRightSection.cpp', 'const auto* corbel = dynamic_cast<const CJointCOR*>(Joint);'),
    ('tests/document/DocumentFileTest.cpp', 'auto& corbel = static_cast<CJointCOR&>(*doc.Joints[kCOR]);'),
    ('tests/report/ReportWriterTest.cpp', 'if (typeid(*joint) == typeid(CJointCOR)) return;'),
]

# Written the allowed way: nothing to report.
ALLOWED = [
    'if (joint.GetType() == system.code) return 1;',
    'if (const CJointCOR* corbel = joint.GetCorbel()) return corbel->lc > 0.0;',
    'if (HasSystemTrait(joint.GetType(), kElementA2)) return 1;',
    'for (const JointSystem& system : kJointSystems) n += system.index;',
    'for (int i = 0; i < kSystemCount; ++i) doc.SetSelJoint(i);',
    'if (element.GetType() == 23) return 1;',  # an element's type code
    'for (int kind = 0; kind < 7; ++kind) n += kind;',
    'SCOPED_TRACE(row.key.text);',
    'if (doc.GetSelJointIndex() < 0 || JointIndex() == -1) return 0;',  # a system or none
]

# One scratch file outside the registry: each rewrite in a method of its own.
SCRATCH_HEAD = '''#include <string>

#include "drawing/DrawDoc.h"
#include "model/Joint.h"
#include "model/JointSystems.h"

class Scratch : public CJoint {
public:
'''
SCRATCH_METHOD = '''  int Decide{n}(const CJoint& joint, const CJoint* pJoint, const DrawDoc& doc, const JointSystem& row) const {{
    {statement}
    return 0;
  }}
'''


def planted_tree(lines_by_path):
    """A copy of the registry's headers with the given lines planted in the given files."""
    root = pathlib.Path(tempfile.mkdtemp(prefix='system-decisions-'))
    for header in ('program/model/ElementJoint.h', 'program/model/JointSystems.h'):
        (root / header).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(ROOT / header, root / header)
    for path, lines in lines_by_path.items():
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text('void Planted() {\n' + ''.join(f'  {line}\n' for line in lines) + '}\n',
                                 encoding='utf-8')
    return root


class SystemDecisionsTest(unittest.TestCase):
    def findings(self, lines_by_path):
        root = planted_tree(lines_by_path)
        try:
            return list(system_decisions.findings(root))
        finally:
            shutil.rmtree(root)

    def test_each_planted_rewrite_is_reported(self):
        for folder in ('program/report/Planted.cpp', 'tests/report/PlantedTest.cpp'):
            for name, statement, _ in REWRITES:
                with self.subTest(rewrite=name, file=folder):
                    self.assertTrue(self.findings({folder: [statement]}), statement)

    def test_each_cast_to_a_systems_class_is_reported(self):
        for path, line in CASTS:
            with self.subTest(path=path, cast=line):
                self.assertEqual(len(self.findings({path: [line]})), 1, line)

    def test_a_systems_own_files_may_cast_to_its_class(self):
        self.assertEqual(self.findings({'program/model/JointCOR.cpp': ['auto* c = dynamic_cast<CJointCOR*>(&j);'],
                                        'tests/model/JointCORTest.cpp': ['auto& c = static_cast<CJointCOR&>(j);']}),
                         [])

    def test_loops_to_a_written_count(self):
        found = self.findings({'tests/document/PlantedTest.cpp': [
            'for (int system = 0; system < 7; ++system) {', '}',
            'for (int i = 0; i < 7; ++i) {', '  doc.GetJoint(i)->B2 = 0.2;', '}',
            'for (int i = 1; i <= 7; ++i) x += Joint(i);',
            'for (int system = kWWA; system <= kCOR; ++system) {', '}',
            'for (int i = 0; i < kCOR + 1; ++i) x += Joint(i);']})
        self.assertEqual(len(found), 5, found)

    def test_tests_that_pick_systems_by_number(self):
        found = self.findings({'tests/gui/PlantedGuiTest.cpp': [
            'return system == 6 ? corbelPage : systemPage;',
            'if (c.system != 6 && c.family) return;',
            'if (system >= 2 && system <= 5) return;',
            'for (int system : {0, 6}) Select(system);']})
        self.assertEqual(len(found), 5, found)
        self.assertEqual(self.findings({'tests/gui/PlantedGuiTest.cpp': [
            'return JointSystemAt(system)->CorbelPage() ? corbelPage : systemPage;',
            'if (c.system != kCOR && c.family) return;',
            'for (int system : {kWWA, kCOR}) Select(system);',
            'if (system < 0 || system->family == JointFamily::kCorbel) return;']}), [])

    def test_lines_written_the_allowed_way_are_not_reported(self):
        for folder in ('program/report/Planted.cpp', 'tests/report/PlantedTest.cpp'):
            with self.subTest(file=folder):
                self.assertEqual(self.findings({folder: ALLOWED}), [])

    def test_the_program_names_no_system_outside_the_tables(self):
        self.assertTrue(self.findings({'program/report/Planted.cpp': ['if (joint.GetType() == JointSystemCode::kCorbel) return;']}))
        self.assertTrue(self.findings({'program/report/Planted.cpp': ['if (doc.SelJoint == kCOR) return;']}))
        self.assertEqual(self.findings({'program/report/Planted.cpp': ['if (row.family == JointFamily::kCorbel) return;']}), [])
        self.assertEqual(self.findings({'tests/report/PlantedTest.cpp': ['auto joint = Joint(JointSystemCode::kCorbel);']}), [])

    @unittest.skipUnless(COMPILER, 'no compiler given')
    def test_the_type_refuses_the_rewrites(self):
        # Line of each rewrite in the scratch file, then one compile: the compiler's errors
        # name the lines it refused.
        text, lines = SCRATCH_HEAD, {}
        for n, (name, statement, _) in enumerate(REWRITES):
            lines[name] = text.count('\n') + 2
            text += SCRATCH_METHOD.format(n=n, statement=statement)
        text += '  int Clean(const CJoint& joint) const { return joint.GetType() == GetType() ? 1 : 0; }\n};\n'
        folder = pathlib.Path(tempfile.mkdtemp(prefix='system-decisions-build-'))
        try:
            source = folder / 'Scratch.cpp'
            source.write_text(text, encoding='utf-8')
            run = subprocess.run([COMPILER, '-std=c++20', '-fsyntax-only', '-I', str(ROOT / 'program'), str(source)],
                                 capture_output=True, text=True)
        finally:
            shutil.rmtree(folder)
        refused = {int(line) for line in re.findall(r'Scratch\.cpp:(\d+):\d+: error', run.stderr)}
        for name, statement, by_type in REWRITES:
            with self.subTest(rewrite=name):
                self.assertEqual(lines[name] in refused, by_type, statement)
        self.assertTrue(refused <= set(lines.values()), run.stderr[:2000])


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0]], verbosity=2)
