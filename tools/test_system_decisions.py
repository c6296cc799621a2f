#!/usr/bin/env python3
"""The system-decision check against decisions planted in a copy of the registry.

Each planted rewrite decides by joint system the way the registry's type and rows forbid
(a code compared with a number through any receiver or name, a switch, arithmetic, a table
indexed by a code, a system taken by its position, a short name compared with a text, a
code turned into its number or made from one) and each cast to a system's class outside its
files: the check must report every one, also in the files of the layers' tables beside their
rows and in a system's own files, and nothing in the lines written the allowed way. Given a C++ compiler (argument 2), each
rewrite is also compiled in a scratch file outside the registry: all but the few that only
the check can see must fail to compile, and the same file without the rewrite compiles.
The document's doors (its selected system, joints and drawing list changed past its verbs, the
modified flag set by a window) likewise: each is refused by the compiler or named by the
document check (tools/document_doors.py), and the same written through the verbs is neither.
Usage: tools/test_system_decisions.py REPOSITORY [C++ COMPILER]
"""
import os, pathlib, re, shutil, subprocess, sys, tempfile, unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import document_doors  # noqa: E402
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
    # A system by its position: the document and the registry hold no number for it.
    ('the selected system compared with a number', 'if (doc.GetSelSystem() == 6) return 1;', True),
    ('the selected system as the last position', 'if (doc.GetSelSystem() == kSystemCount - 1) return 1;', True),
    ('GetJoint(6)', 'if (doc.GetJoint(6)) return 1;', True),
    ('a table indexed by the selected system', 'static const bool kShowsB1[] = {true, true, true, false, false, false, true}; '
     'return kShowsB1[doc.GetSelSystem()] ? 1 : 0;', True),
    ('the n-th row', 'if (std::next(kJointSystems.begin(), 6)->IsCorbel()) return 1;', True),
    # The code's number, or a code made from a number: the code holds its number privately.
    ('the number of the code', 'if (static_cast<int>(joint.GetType()) == 7) return 1;', True),
    ('int(GetType())', 'if (int(joint.GetType()) == 7) return 1;', True),
    ('(int)GetType()', 'if ((int)joint.GetType() == 7) return 1;', True),
    ('the number of a local code', 'const JointSystemCode system = joint.GetType(); if (static_cast<int>(system) == 7) return 1;',
     True),
    ('JointSystemCode{7}', 'if (joint.GetType() == JointSystemCode{7}) return 1;', True),
    ('JointSystemCode(7)', 'if (joint.GetType() == JointSystemCode(7)) return 1;', True),
    ('static_cast<JointSystemCode>(7)', 'if (joint.GetType() == static_cast<JointSystemCode>(7)) return 1;', True),
    ('the number of the selected system', 'if (static_cast<int>(doc.GetSelSystem()) == 6) return 1;', True),
    # The file's numbers: only the document file's reader and writer make the key to them.
    ('the file position of a code', 'if (FileSelectionOf(joint.GetType()) == 6) return 1;', True),
    ('the file number through a key of its own', 'if (SystemFileKey().FileNumberOf(joint.GetType()) == 7) return 1;', True),
    ('a code of a file number', 'if (SystemFileKey().SystemCodeOfFileNumber(7) == joint.GetType()) return 1;', True),
    # The bits of a code: the type cannot refuse them.
    ('the bits of the code', 'if (std::bit_cast<int>(joint.GetType()) == 7) return 1;', False),
    ('the short name as a text', 'if (std::string(row.key.text) == "COR") return 1;', False),
    # The count of the systems written as a number, and arrays of that size that hold them.
    ('the count of the systems as a number', 'if (kSystemCount == 7) return 1;', False),
    ('a number as the count of the systems', 'if (7 != kSystemCount) return 1;', False),
    ('the rows\' count as a number', 'if (kJointSystems.size() == 7) return 1;', False),
    ('an array of a written size named for the systems', 'std::array<double, 7> bySystem{}; return static_cast<int>(bySystem[0]);',
     False),
    ('an array of a written size filled by the systems', 'std::array<double, 7> values{}; '
     'for (std::size_t i = 0; const JointSystem& system : kJointSystems) values[i++] = system.alpha5; '
     'return static_cast<int>(values[0]);', False),
    ('an array of the systems\' codes', 'std::array<JointSystemCode, 7> codes{}; return codes[0] == given;', False),
    ('a C array filled by the systems', 'double lengths[7] = {}; '
     'for (const JointSystem& system : kJointSystems) lengths[0] += system.alpha5; return static_cast<int>(lengths[0]);', False),
    # A system told apart by another field of its row than its code.
    ('the name\'s text number', 'if (row.nameText == 48) return 1;', False),
    ('the report name\'s text number', 'if (row.reportNameText != 152) return 1;', False),
    ('a text number before the row', 'if (48 == row.nameText) return 1;', False),
    ('no traits', 'if (row.traits == 0) return 1;', False),
    ('no traits, negated', 'if (!row.traits) return 1;', False),
    ('the traits as a whole', 'if (row.traits == (kElementA2 | kBoxesAtCovers | kBox3Fits)) return 1;', False),
    ('the page bits as a whole', 'if (row.page == kPageHogging) return 1;', False),
    ('the picture folder', 'if (std::string(row.pictureFolder) == "Corbel/") return 1;', False),
    ('the help page', 'if (row.helpTopic == std::string("systems.htm#corbel")) return 1;', False),
    ('alpha5 below one', 'if (row.alpha5 < 1.0) return 1;', False),
    ('a limit as a number', 'if (row.limits.maxB2 == 0.3601) return 1;', False),
    ('a system\'s limits', 'if (row.limits.maxB2 == kLimitsCOR.maxB2) return 1;', False),
    ('the count of its pictures', 'if (row.pictures.size() == 6) return 1;', False),
    ('a system\'s element types', 'if (row.elementTypes == &kElementTypesCOR) return 1;', False),
    ('a system\'s factory', 'if (row.make == &MakeJointOf<CJointCOR>) return 1;', False),
    ('a system\'s detail pictures', 'if (row.details == &kDetailPicturesCOR) return 1;', False),
    # The address of a system: the handle's own (a copy of the row), which only the check sees.
    ('the address of a lookup', 'if (FindJointSystem(given).operator->() != nullptr) return 1;', False),
    ('the address of a system', 'if (std::addressof(row) + 1 != nullptr) return 1;', False),
]

# The position numbers of a system that no longer exist: only the compiler needs to see them.
COMPILE_ONLY = [
    ('GetSelJointIndex() == 6', 'if (doc.GetSelJointIndex() == 6) return 1;', True),
    ('JointSystemAt(6)', 'if (JointSystemAt(6)->IsCorbel()) return 1;', True),
    ('row->index == 6', 'if ((&row)->index == 6) return 1;', True),
    ('a switch on row.index', 'switch (row.index) { case 6: return 1; default: break; }', True),
    ('a SystemIndex name', 'if (SystemIndex::kCOR == 6) return 1;', True),
    ('a drawing\'s JointIndex()', 'if (static_cast<const DrawCJoint*>(pDrawing)->JointIndex() == 6) return 1;', True),
    # A code given as a parameter, the rows' codes by a number, the last row: no position.
    ('the number of a code parameter', 'if (static_cast<int>(given) == 7) return 1;', True),
    ('int(parameter)', 'if (int(given) == 7) return 1;', True),
    ('the code at a place of the codes', 'if (JointSystemCodes()[6] == joint.GetType()) return 1;', True),
    ('the count of the codes', 'if (JointSystemCodes().size() == 7) return 1;', True),
    ('the last system', 'if (LastJointSystem() == joint.GetType()) return 1;', True),
    ('the codes\' order compared with a number', 'if (JointSystemCodeOrder()(given, 7)) return 1;', True),
    # The rows are private, and their iterator steps and reads, nothing more: no row by its place.
    ('a row by arithmetic on the iterator', 'if ((kJointSystems.begin() + 6)->IsCorbel()) return 1;', True),
    ('a row by the iterator\'s index', 'if (kJointSystems.begin()[6].IsCorbel()) return 1;', True),
    ('the distance between two rows', 'if (std::distance(kJointSystems.begin(), kJointSystems.end()) == 7) return 1;', True),
    ('the address of a row by its place', 'if (&JointSystemRows::kRows[6] == &row) return 1;', True),
    ('the last row before the end', 'if ((std::end(kJointSystems) - 1)->IsCorbel()) return 1;', True),
    ('the iterator counted to its place', 'for (auto it = kJointSystems.begin(); it != kJointSystems.end(); it += 1) {}', True),
    # A system is a handle without address, arithmetic or index: no row is taken by its place.
    ('the address of the first row plus six', 'if ((&*kJointSystems.begin() + 6)->code == given) return 1;', True),
    ('a lookup indexed', 'if (FindJointSystem(given)[1].IsCorbel()) return 1;', True),
    ('two rows\' addresses subtracted', 'if (&*FindJointSystem(given) - &*FindJointSystem(row.code) == 6) return 1;', True),
    ('a row\'s address against the first row\'s', 'if (&row - &*kJointSystems.begin() == 6) return 1;', True),
    ('the row after a row', 'if ((&row + 1)->IsCorbel()) return 1;', True),
    ('the iterator\'s row pointer', 'if ((kJointSystems.begin().operator->() + 6)->IsCorbel()) return 1;', True),
    ('a lookup dereferenced to an address', 'if (&*FirstOfFamily(JointFamily::kCorbel) == &row) return 1;', True),
    ('two systems ordered', 'if (row < *FindJointSystem(given)) return 1;', True),
]

# The document's joints and joint drawings taken by their position (the lists are in row
# order): the check alone sees them.
BY_POSITION = [
    'CJoint* corbel = doc.Joints[6];',
    'CJoint* corbel = doc->Joints[i];',
    'CJoint* corbel = doc.Joints.GetAt(6);',
    'auto* drawing = dynamic_cast<DrawCJoint*>(doc.Drawings[6]);',
]

# The document's own state changed past its verbs from a window's file (`doc` the document,
# `given` a system's code, `pDrawing` an object of the drawing list): the compiler refuses
# those it can (third field), the document check (tools/document_doors.py) names the others.
DOCUMENT_DOORS = [
    ('the selected system set and the flag with it', 'doc.SelJoint = given; doc.SetModifiedFlag(true);', True),
    ('the selected system by its setter', 'doc.SetSelJoint(given);', True),
    ('a joint by its place in the list', 'if (doc.Joints[6]) return 1;', True),
    ('the joints counted', 'if (doc.Joints.GetCount() == 7) return 1;', True),
    ('the joints in the list\'s order', 'for (CJoint* joint : doc.Joints) joint->Length = 1.0;', True),
    ('a drawing added to the list', 'doc.Drawings.Add(std::make_unique<DrawObj>());', True),
    ('a drawing removed from the list', 'doc.Drawings.Remove(pDrawing, true);', True),
    ('a drawing staged to join the list at a read', 'doc.Staging.Add(pDrawing);', True),
    ('a joint added to the list', 'doc.AddJoint(std::unique_ptr<CJoint>());', True),
    ('the list read emptied', 'doc.GetDrawings().Clear(true);', True),
    ('a drawing taken out of the list read', 'doc.GetDrawings().Remove(pDrawing, false);', True),
    ('the modified flag set by a window', 'doc.SetModifiedFlag(true);', False),
    ('the flag through the report\'s interface', 'static_cast<ReportDocument&>(doc).SetModifiedFlag(true);', False),
    ('the list read cast writable', 'const_cast<ObjectPtrVector<DrawObj>&>(doc.GetDrawings()).Clear(true);', False),
    ('a joint drawing by its place', 'if (doc.GetDrawings()[6]) return 1;', False),
]
# The same written the document's way: nothing to report, and it compiles.
DOCUMENT_VERBS = [
    'doc.SelectJointSystem(given, SystemSelection::kView);',
    'doc.MarkEdited(CMONTAKDoc::EditReach::kViews);',
    'if (CJoint* joint = doc.GetJoint(given)) return joint->Length > 0.0;',
    'for (DrawObj* object : doc.GetDrawings()) n += object->Selected;',
    'if (doc.GetJointDrawing(given) == pDrawing) return 1;',
    'if (doc.DeleteDrawing(pDrawing)) return 1;',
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
    ('tests/document/DocumentFileTest.cpp', 'auto& corbel = static_cast<CJointCOR&>(*doc.GetJoint(kCOR));'),
    ('tests/report/ReportWriterTest.cpp', 'if (typeid(*joint) == typeid(CJointCOR)) return;'),
]

# Counts of the systems written as numbers and a reference kept to a lookup's system, which
# only the check sees (the document's list is not in the scratch file's reach).
WRITTEN_COUNTS = [
    'if (doc.Joints.GetCount() == 7) return;',
    'ASSERT_EQ(doc.Joints.GetCount(), 7);',
    'EXPECT_EQ(kSystemCount, 7);',
    'EXPECT_EQ(7, doc->Joints.GetCount());',
    'if (theApp().GetText(row.nameText) == "Konsole") return;',
    'const JointSystem& row = *FindJointSystem(given);',  # a reference to a copy gone at the semicolon
]

# Written the allowed way: nothing to report.
ALLOWED = [
    'if (joint.GetType() == system.code) return 1;',
    'if (const CJointCOR* corbel = joint.GetCorbel()) return corbel->lc > 0.0;',
    'if (HasSystemTrait(joint.GetType(), kElementA2)) return 1;',
    'for (const JointSystem& system : kJointSystems) n += system.nameText;',
    'for (const JointSystem& system : kJointSystems) doc.SetSelJoint(system.code);',
    'if (CJoint* joint = doc.GetJoint(system.code)) n += joint->Length > 0.0;',
    'for (int i = 0; i < doc.Drawings.GetCount(); ++i) n += doc.Drawings[i]->Selected;',
    'const JointSystemCode system = joint.GetType(); if (system == row.code) return 1;',
    'if (element.GetType() == 23) return 1;',  # an element's type code
    'for (int kind = 0; kind < 7; ++kind) n += kind;',
    'SCOPED_TRACE(row.key.text);',
    'if (doc.GetSelSystem() == JointSystemCode::kNone) return 0;',  # a system or none
    'if (row.limits.minB1 > joint.B1) return 1;',  # a value against its system's limit
    'if (std::string(earlier.pictureFolder) == row.pictureFolder) return 1;',  # two rows share a folder
    'if ((row.traits & kElementA2) != 0 && row.Has(kHookInSlab)) return 1;',
    'if (row.anchor == AnchorMember::kB2 && row.family == JointFamily::kSlabSlab) return 1;',
    'if (FindJointSystem(given) == row) return 1;',  # two systems by their codes
    'std::array<double, kSystemCount> bySystem{};',
    'ASSERT_EQ(doc.Joints.GetCount(), kSystemCount);',
    'if (kSystemCount > 1) return 1;',
]

# One scratch file outside the registry: each rewrite in a method of its own.
SCRATCH_HEAD = '''#include <array>
#include <bit>
#include <iterator>
#include <memory>
#include <string>

#include "drawing/DrawDoc.h"
#include "jointdrawing/DrawCJoint.h"
#include "model/Joint.h"
#include "model/JointSystems.h"

class Scratch : public CJoint {
public:
'''
SCRATCH_METHOD = '''  int Decide{n}(const CJoint& joint, const CJoint* pJoint, const DrawDoc& doc, const JointSystem& row, const DrawObj* pDrawing, JointSystemCode given) const {{
    {statement}
    return 0;
  }}
'''


# The document's doors, each in a function of its own.
DOORS_HEAD = '''#include <memory>

#include "document/MONTAKDoc.h"
#include "drawing/DrawObj.h"

'''
DOORS_FUNCTION = '''int Door{n}(CMONTAKDoc& doc, JointSystemCode given, DrawObj* pDrawing) {{
  int n = 0;
  {statement}
  return n;
}}
'''

# A row more, as a newcomer adds it after the last one (its names are no system's of today or
# of a trial's).
EIGHTH_ROW = '''  {JointSystemCode::kSlabSlabZ, {"SSZ"}, 49, 158, JointFamily::kSlabSlab, true,  true,  true,  true,  kPageHogging,
     kLeverArmPlusA1,
     "Z/",      kPicturesSSD, nullptr,             "intro.htm",          &kElementTypesSSD, &MakeJointOf<CJointSSZ>},
'''


def planted_tree(lines_by_path, eighth=False):
    """A copy of the registry's headers with the given lines planted in the given files; with
    eighth, the registry has a row more."""
    root = pathlib.Path(tempfile.mkdtemp(prefix='system-decisions-'))
    for header in ('program/model/ElementJoint.h', 'program/model/JointSystems.h'):
        (root / header).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(ROOT / header, root / header)
    if eighth:
        registry = root / 'program/model/JointSystems.h'
        text = registry.read_text(encoding='utf-8')
        at = text.index('};\n  // clang-format on\n};')
        registry.write_text(text[:at] + EIGHTH_ROW + text[at:], encoding='utf-8')
        # The code after the last one, whichever system that is.
        codes = root / 'program/model/ElementJoint.h'
        text = codes.read_text(encoding='utf-8')
        names = re.search(r'static const JointSystemCode (k\w+(?:, k\w+)*);', text)
        last = list(re.finditer(r'inline constexpr JointSystemCode JointSystemCode::k\w+\{(\d+)\};\n', text))[-1]
        assert names and last
        text = (text[:names.end(1)] + ', kSlabSlabZ' + text[names.end(1):last.end()] +
                f'inline constexpr JointSystemCode JointSystemCode::kSlabSlabZ{{{int(last.group(1)) + 1}}};\n' +
                text[last.end():])
        codes.write_text(text, encoding='utf-8')
    for path, lines in lines_by_path.items():
        (root / path).parent.mkdir(parents=True, exist_ok=True)
        (root / path).write_text('void Planted() {\n' + ''.join(f'  {line}\n' for line in lines) + '}\n',
                                 encoding='utf-8')
    return root


class SystemDecisionsTest(unittest.TestCase):
    def findings(self, lines_by_path, eighth=False):
        root = planted_tree(lines_by_path, eighth)
        try:
            return list(system_decisions.findings(root))
        finally:
            shutil.rmtree(root)

    def door_findings(self, lines_by_path):
        root = planted_tree(lines_by_path)
        try:
            return list(document_doors.findings(root))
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

    def test_each_joint_or_drawing_by_position_is_reported(self):
        for folder in ('program/report/Planted.cpp', 'tests/report/PlantedTest.cpp'):
            for line in BY_POSITION:
                with self.subTest(line=line, file=folder):
                    self.assertTrue(self.findings({folder: [line]}), line)

    def test_the_tables_files_are_checked_beside_their_rows(self):
        # The drawing builders' file: its rows name their systems, its other lines none.
        builders = 'program/jointdrawing/DrawCJoint.cpp'
        self.assertEqual(self.findings({builders: ['{JointSystemCode::kCorbel, &PlaceOneBox, false},']}), [])
        for line in ('if (Doc->GetSelSystem() == JointSystemCode::kCorbel) return;',
                     'const bool corbel = system_ && system_->code == kCOR;',
                     'if (static_cast<int>(joint_->GetType()) == 7) return;',
                     'const JointSystem& row = *std::next(kJointSystems.begin(), 6);'):
            with self.subTest(line=line):
                self.assertTrue(self.findings({builders: [line]}), line)

    def test_a_systems_own_files_decide_about_no_other_system(self):
        self.assertEqual(self.findings({'program/model/JointWWB.cpp': ['return JointSystemCode::kWallWallB;'],
                                        'program/model/JointCOR.h': ['JointSystemCode GetType() const override { return kCOR; }']}),
                         [])
        for path, line in (('program/model/JointWWB.cpp', 'if (j.GetType() == JointSystemCode::kCorbel) return;'),
                           ('program/model/JointWSE.h', 'bool Hooks() const { return project_ && kWSC != GetType(); }'),
                           ('program/model/JointCOR.cpp', 'if (kJointSystems[6].IsCorbel()) return;'),
                           ('program/model/JointSSD.cpp', 'if (static_cast<int>(GetType()) == 4) return;'),
                           ('program/model/JointSSF.cpp', 'const auto* d = dynamic_cast<const CJointSSD*>(&j);')):
            with self.subTest(path=path, line=line):
                self.assertTrue(self.findings({path: [line]}), line)

    def test_the_systems_come_from_the_registry(self):
        # With a row more, its class, its code's names and its short name are checked too.
        for path, line in (('program/report/Planted.cpp', 'const auto* g = dynamic_cast<const CJointSSZ*>(&j);'),
                           ('program/report/Planted.cpp', 'if (j.GetType() == JointSystemCode::kSlabSlabZ) return;'),
                           ('program/report/Planted.cpp', 'if (row.key == "SSZ") return;'),
                           ('program/model/JointSSD.cpp', 'if (j.GetType() == JointSystemCode::kSlabSlabZ) return;')):
            with self.subTest(line=line):
                self.assertTrue(self.findings({path: [line]}, eighth=True), line)
        self.assertEqual(self.findings({'program/model/JointSSZ.cpp': ['auto* g = dynamic_cast<CJointSSZ*>(&j);',
                                                                      'return JointSystemCode::kSlabSlabZ;']},
                                       eighth=True), [])

    def test_a_systems_own_files_may_cast_to_its_class(self):
        self.assertEqual(self.findings({'program/model/JointCOR.cpp': ['auto* c = dynamic_cast<CJointCOR*>(&j);'],
                                        'tests/model/JointCORTest.cpp': ['auto& c = static_cast<CJointCOR&>(j);']}),
                         [])

    def test_the_bits_of_a_code_parameter_are_reported(self):
        # The compiler refuses a cast of a parameter; its bits only the check sees.
        for folder in ('program/report/Planted.cpp', 'tests/report/PlantedTest.cpp'):
            for body in ('return static_cast<int>(system) == 7;', 'return std::bit_cast<int>(system) == 7;',
                         'return std::bit_cast<int>(code) == 7;'):
                with self.subTest(file=folder, body=body):
                    self.assertTrue(self.findings({folder: ['}', 'bool Decide(const CJoint& joint, JointSystemCode system,',
                                                            '            const JointSystemCode& code) {', '  ' + body]}), body)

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

    def test_each_written_count_is_reported(self):
        for folder in ('program/report/Planted.cpp', 'tests/report/PlantedTest.cpp'):
            for line in WRITTEN_COUNTS:
                with self.subTest(line=line, file=folder):
                    self.assertTrue(self.findings({folder: [line]}), line)

    def test_arrays_of_the_written_size_hold_systems_only_when_they_do(self):
        # Seven of something else (the languages, the QSR's diameters) is no count of systems.
        self.assertEqual(self.findings({'program/model/Planted.cpp': [
            'static const double diameters[7] = {0.010, 0.012, 0.014, 0.016, 0.018, 0.020, 0.025};',
            'std::array<wxRadioButton*, 7> buttons_{};']}), [])
        # With a row more, eight is the count.
        self.assertTrue(self.findings({'tests/model/PlantedTest.cpp': ['std::array<double, 8> bySystem{};']}, eighth=True))
        self.assertEqual(self.findings({'tests/model/PlantedTest.cpp': ['std::array<double, 8> bySystem{};']}), [])

    def test_lines_written_the_allowed_way_are_not_reported(self):
        for folder in ('program/report/Planted.cpp', 'tests/report/PlantedTest.cpp'):
            with self.subTest(file=folder):
                self.assertEqual(self.findings({folder: ALLOWED}), [])

    def test_the_program_names_no_system_outside_the_tables(self):
        self.assertTrue(self.findings({'program/report/Planted.cpp': ['if (joint.GetType() == JointSystemCode::kCorbel) return;']}))
        self.assertTrue(self.findings({'program/report/Planted.cpp': ['if (doc.SelJoint == kCOR) return;']}))
        self.assertEqual(self.findings({'program/report/Planted.cpp': ['if (row.family == JointFamily::kCorbel) return;']}), [])
        self.assertEqual(self.findings({'tests/report/PlantedTest.cpp': ['auto joint = Joint(JointSystemCode::kCorbel);']}), [])

    def test_the_documents_doors_that_compile_are_named(self):
        for path in ('program/ui/Planted.cpp', 'program/view/Planted.cpp', 'bench/Planted.cpp'):
            for name, statement, by_type in DOCUMENT_DOORS:
                if by_type:
                    continue
                with self.subTest(door=name, file=path):
                    self.assertTrue(self.door_findings({path: [statement]}), statement)
        # The document marks itself, a test sets the flag to what it needs, and the verbs are
        # the verbs.
        self.assertEqual(self.door_findings({'program/document/Planted.cpp': ['doc.SetModifiedFlag(true);'],
                                             'tests/gui/PlantedGuiTest.cpp': ['doc.SetModifiedFlag(false);'],
                                             'program/ui/Planted.cpp': DOCUMENT_VERBS}), [])

    @unittest.skipUnless(COMPILER, 'no compiler given')
    def test_the_documents_doors_are_refused(self):
        # Line of each door in the scratch file, then one compile: the compiler's errors name
        # the lines it refused; the verbs compile.
        text, lines = DOORS_HEAD, {}
        for n, (name, statement, _) in enumerate(DOCUMENT_DOORS):
            lines[name] = text.count('\n') + 3
            text += DOORS_FUNCTION.format(n=n, statement=statement)
        for n, statement in enumerate(DOCUMENT_VERBS):
            text += DOORS_FUNCTION.format(n=len(DOCUMENT_DOORS) + n, statement=statement)
        folder = pathlib.Path(tempfile.mkdtemp(prefix='document-doors-build-'))
        try:
            source = folder / 'Doors.cpp'
            source.write_text(text, encoding='utf-8')
            no_limit = '-ferror-limit=0' if 'clang' in pathlib.Path(COMPILER).name else '-fmax-errors=0'
            run = subprocess.run([COMPILER, '-std=c++20', '-fsyntax-only', no_limit, '-I', str(ROOT / 'program'),
                                  str(source)], capture_output=True, text=True, env={**os.environ, 'LC_ALL': 'C'})
        finally:
            shutil.rmtree(folder)
        refused = {int(line) for line in re.findall(r'Doors\.cpp:(\d+):\d+: error', run.stderr)}
        for name, statement, by_type in DOCUMENT_DOORS:
            with self.subTest(door=name):
                self.assertEqual(lines[name] in refused, by_type, statement)
        self.assertTrue(refused <= set(lines.values()), run.stderr[:2000])

    @unittest.skipUnless(COMPILER, 'no compiler given')
    def test_the_type_refuses_the_rewrites(self):
        # Line of each rewrite in the scratch file, then one compile: the compiler's errors
        # name the lines it refused.
        text, lines = SCRATCH_HEAD, {}
        for n, (name, statement, _) in enumerate(REWRITES + COMPILE_ONLY):
            lines[name] = text.count('\n') + 2
            text += SCRATCH_METHOD.format(n=n, statement=statement)
        text += '  int Clean(const CJoint& joint) const { return joint.GetType() == GetType() ? 1 : 0; }\n};\n'
        folder = pathlib.Path(tempfile.mkdtemp(prefix='system-decisions-build-'))
        try:
            source = folder / 'Scratch.cpp'
            source.write_text(text, encoding='utf-8')
            # Every error told (clang stops after 20, GCC never), in English whatever the run's
            # locale ("Fehler" in German).
            no_limit = '-ferror-limit=0' if 'clang' in pathlib.Path(COMPILER).name else '-fmax-errors=0'
            run = subprocess.run([COMPILER, '-std=c++20', '-fsyntax-only', no_limit, '-I', str(ROOT / 'program'),
                                  str(source)], capture_output=True, text=True, env={**os.environ, 'LC_ALL': 'C'})
        finally:
            shutil.rmtree(folder)
        refused = {int(line) for line in re.findall(r'Scratch\.cpp:(\d+):\d+: error', run.stderr)}
        for name, statement, by_type in REWRITES + COMPILE_ONLY:
            with self.subTest(rewrite=name):
                self.assertEqual(lines[name] in refused, by_type, statement)
        self.assertTrue(refused <= set(lines.values()), run.stderr[:2000])


# The joint changes only through its own verbs: a report writer holds a const joint, and the
# joint's shear design and element layout are read only outside it. Each write below stands
# in a const writer of the report (with `Document` at hand) or in code outside the joint
# (with a writable `joint`); the compiler must refuse each one, and the reads and setters of
# the clean method compile.
JOINT_WRITES = [
    ('a report writer sets the shear force', 'Document->GetReportJoint()->SetShearForce(1.0);'),
    ('a report writer sets the given sQ', 'Document->GetReportJoint()->Shear().sQ = 0.2;'),
    ('a report writer sets sQ by the joint\'s setter', 'Document->GetReportJoint()->SetSQ(0.2);'),
    ('a report writer marks the bar design valid', 'Document->GetReportJoint()->Shear().BarValid = true;'),
    ('a report writer lays the joint out again', 'Document->GetReportJoint()->LayoutElements();'),
    ('a report writer takes the joint as writable', 'CJoint* writable = Document->GetReportJoint(); (void)writable;'),
    ('the 0.8 m pieces set on the layout', 'joint.Layout().SL800 = true;'),
    ('the 1.2 m pieces set on the layout', 'joint.Layout().StandardLength1200 = false;'),
    ('a piece added to the layout', 'joint.Layout().ElementLengths.Add(1.2);'),
    ('the layout laid out again', 'joint.Layout().LayoutElements(2.0);'),
    ('the given sQ set on the shear design', 'joint.Shear().sQ = 0.2;'),
    ('the anchor diameter set on the shear design', 'joint.Shear().SeldA = 0.01;'),
    ('the bar diameter set on the shear design', 'joint.Shear().BarDsGiven = 0.01;'),
    ('the given sQ by the shear design\'s setter', 'joint.Shear().SetSQ(0.2);'),
    ('a result set on the shear design', 'joint.Shear().BarValid = true;'),
    ('a count set on the shear design', 'joint.Shear().QsrLineCount = 3;'),
    ('a place set on the shear design', 'joint.Shear().SetQSRS(0, QSRS());'),
    ('a place changed through its pointer', 'joint.Shear().GetQSRS(0)->sQ = 0.3;'),
    ('a result kept by the shear design', 'joint.Shear().Keep(ShearResult());'),
]

JOINT_SCRATCH_HEAD = '''#include "model/Joint.h"
#include "report/Protocol.h"

class ScratchWriter : public Protocol {
public:
'''
JOINT_SCRATCH_METHOD = '''  void Write{n}(CJoint& joint) const {{
    {statement}
  }}
'''
JOINT_SCRATCH_CLEAN = '''  double Clean(CJoint& joint) const {
    joint.SetSQ(0.2);
    joint.SetSeldA(0.01);
    joint.SetBarDsGiven(0.01);
    joint.SetQSRS(0, QSRS());
    joint.SetStandardPieces(true, false);
    joint.SetShearResult(ShearResult());
    const CJoint* reported = Document->GetReportJoint();
    return reported->Shear().GetSQ() + reported->Shear().BarSQ + reported->Layout().CountStandardElements() +
           joint.Shear().GetQSRS(0)->sQ + (joint.Layout().SL800 ? 1.0 : 0.0);
  }
};
'''


class JointWritesTest(unittest.TestCase):
    @unittest.skipUnless(COMPILER, 'no compiler given')
    def test_the_compiler_refuses_each_write_outside_the_joints_verbs(self):
        text, lines = JOINT_SCRATCH_HEAD, {}
        for n, (name, statement) in enumerate(JOINT_WRITES):
            lines[name] = text.count('\n') + 2
            text += JOINT_SCRATCH_METHOD.format(n=n, statement=statement)
        text += JOINT_SCRATCH_CLEAN
        folder = pathlib.Path(tempfile.mkdtemp(prefix='joint-writes-build-'))
        try:
            source = folder / 'Scratch.cpp'
            source.write_text(text, encoding='utf-8')
            no_limit = '-ferror-limit=0' if 'clang' in pathlib.Path(COMPILER).name else '-fmax-errors=0'
            run = subprocess.run([COMPILER, '-std=c++20', '-fsyntax-only', no_limit, '-I', str(ROOT / 'program'),
                                  str(source)], capture_output=True, text=True, env={**os.environ, 'LC_ALL': 'C'})
        finally:
            shutil.rmtree(folder)
        refused = {int(line) for line in re.findall(r'Scratch\.cpp:(\d+):\d+: error', run.stderr)}
        for name, statement in JOINT_WRITES:
            with self.subTest(write=name):
                self.assertIn(lines[name], refused, statement)
        # Nothing else refused: the clean method's reads and setters compile.
        self.assertTrue(refused <= set(lines.values()), run.stderr[:2000])


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0]], verbosity=2)
