#pragma once
// The joint systems: one row per system, read by every layer that offers, makes, draws or
// reports a system. A system is known by its handle (JointSystem: its row's fields read through
// a copy, no address) or its code (JointSystemCode, GetType; the document holds the selected
// one as its code). Its position among the rows is known here and
// in the document file's reader and writer only (SystemFileKey): the rows are
// read in order or by a code, never by a number, and a decision by system is a field of its
// row or a member of its class.
//
// A new system is its class pair (model/Joint<KEY>.h/.cpp: the class, its MakeJointOf
// specialization and its kElementTypes<KEY> rules) and, here, its row with its picture list
// and the two declarations; then one row in each layer's own table (the drawing builder in
// jointdrawing/DrawCJoint.cpp, the check writer in report/CheckWriters.h, the commands and
// gallery in ui/SystemCommands.h), each checked complete when it compiles. Its command is
// said in that row (its id and name: the command table takes it from there) and its strings
// once per language in the command string tables; tools/make_system_menus.py writes its
// menu items from them (its --check is a test). Its language texts, picture folder and help
// page are files. Its code is a new
// value of JointSystemCode (model/ElementJoint.h), named by its row and its class's GetType
// only; a new family is also handled where a switch names every family.
#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "model/ElementJoint.h"

class CJoint;
class CJointWWA;
class CJointWWB;
class CJointWSC;
class CJointSSD;
class CJointWSE;
class CJointSSF;
class CJointCOR;

struct ProjectDesign;
class TextWriter;

// The systems' codes by their short names, for the rows below and the tests.
inline constexpr JointSystemCode kWWA = JointSystemCode::kWallWallA, kWWB = JointSystemCode::kWallWallB,
                                 kWSC = JointSystemCode::kWallSlabC, kSSD = JointSystemCode::kSlabSlabD,
                                 kWSE = JointSystemCode::kWallSlabE, kSSF = JointSystemCode::kSlabSlabF,
                                 kCOR = JointSystemCode::kCorbel;

// The members a joint connects.
enum class JointFamily { kWallWall, kWallSlab, kSlabSlab, kCorbel };

// Makes the joint class J in the project given (null: none). Each system declares its
// specialization here, beside its row, and defines it beside its class.
template <class J>
std::unique_ptr<CJoint> MakeJointOf(const ProjectDesign* project);
template <> std::unique_ptr<CJoint> MakeJointOf<CJointWWA>(const ProjectDesign* project);
template <> std::unique_ptr<CJoint> MakeJointOf<CJointWWB>(const ProjectDesign* project);
template <> std::unique_ptr<CJoint> MakeJointOf<CJointWSC>(const ProjectDesign* project);
template <> std::unique_ptr<CJoint> MakeJointOf<CJointSSD>(const ProjectDesign* project);
template <> std::unique_ptr<CJoint> MakeJointOf<CJointWSE>(const ProjectDesign* project);
template <> std::unique_ptr<CJoint> MakeJointOf<CJointSSF>(const ProjectDesign* project);
template <> std::unique_ptr<CJoint> MakeJointOf<CJointCOR>(const ProjectDesign* project);

// --- The element types the input pages offer for a system ---
// The joint's flags the offer depends on.
struct ElementTypeFlags {
  int type = 0;        // the type code of the joint's element (the preselection)
  bool perp = false;   // a perpendicular member (wall–wall)
  bool slabLeft = false;
  bool large = false;  // a large clear height for the joint's element
  bool fixed = false;  // a moment fixes the joint
  bool b4ds = false;   // the corbel's b ≥ 4 ds
};
// The entries of a type combo and the one preselected from the joint's element.
struct ElementTypeList {
  std::vector<std::string> keys;  // "T26", "T24+T23", ...
  int selected = 0;
};
// A system's element types: the input page's type combo and the type code an entry stands
// for, and the same for the older element page. smooth / rough: the surface choice.
struct ElementTypeRules {
  ElementTypeList (*list)(const ElementTypeFlags&);
  int (*code)(const ElementTypeFlags&, bool smooth, int entry);
  ElementTypeList (*pageList)(const ElementTypeFlags&);
  int (*pageCode)(const ElementTypeFlags&, bool rough, int row);
};
// Each system's rules, defined beside its class.
extern const ElementTypeRules kElementTypesWWA;
extern const ElementTypeRules kElementTypesWWB;
extern const ElementTypeRules kElementTypesWSC;
extern const ElementTypeRules kElementTypesSSD;
extern const ElementTypeRules kElementTypesWSE;
extern const ElementTypeRules kElementTypesSSF;
extern const ElementTypeRules kElementTypesCOR;

// --- The system page ---
// What the input page shows for a system beyond the rows every system has (length, B2, cv2,
// cv3, vEd), as bits of JointSystem::page. The corbel page's rows (cvr, lc, ac, al, at, the
// b ≥ 4 ds box, the corbel's labels) follow the family.
enum SystemPageShows : unsigned {
  kPagePerp = 1u << 0,           // the perpendicular-member box, the normal force and its sign picture
  kPageSlabLeft = 1u << 1,       // the slab-left box
  kPageB1 = 1u << 2,             // the B1 and cv1 rows (with kPagePerp: only with a perpendicular member)
  kPageHogging = 1u << 3,        // the moment my, hogging: stored as −|my|
  kPageSagging = 1u << 4,        // the moment my, sagging: stored as +|my|
  kPageMomentUnit = 1u << 5,     // the moment's unit label enabled with its edit
  kPageMomentElement = 1u << 6,  // a new moment chooses the element again (its sign fixes the joint)
  kPageSupportHeight = 1u << 7,  // the support height hU, without shear reinforcement
  kPageSupportSmooth = 1u << 8,  // … only on a smooth surface
  kPageSlabLabels = 1u << 9,     // B1 and B2 labelled as slabs
};

// --- What the element check, the formulas and the drawings single out ---
// Bits of JointSystem::traits.
enum SystemTraits : unsigned {
  kDepthFromCv2Face = 1u << 0,   // d and z are measured from the cv2 face (the lever arm's cover is cv2)
  kElementA2 = 1u << 1,          // the element's distance a2 is checked (at least 20 mm) and dimensioned
  kBoxesAtCovers = 1u << 2,      // the two boxes lie at the covers: 2 B + cv2 + cv3 must fit in B2
  kBox3Fits = 1u << 3,           // a box of type 3 is checked to fit between the covers
  kHookInSlab = 1u << 4,         // a fixed joint anchored in the wall bends its hook into the slab:
                                 // the hook is checked, taken for the bending and drawn with the moment
  kElementBelowHA = 1u << 5,     // the element lies hA below the slab: the level line hA, d to the
                                 // lower face and the load's text at 0.8 of the face
  kCloseBarsByWidth = 1u << 6,   // the bars count as close also when 8 ds > b − 2 ds (the lap's α6)
  kTypesByMoment = 1u << 8,      // the element types offered depend on whether the moment fixes the joint
  kLeverArmPlusA1 = 1u << 9,     // z = min(0.9 d, d − cv − 30 mm + a1)
  kClearHeightByDelta = 1u << 10,  // the clear height and the stacked boxes allow δ each side, not Δ
  kElementByDepth = 1u << 11,    // the element lies by the depth: p2 = B2 − d − ds/2 − Δ
  kResistanceK = 1u << 12,       // without element: vRd.c.K counts without shear reinforcement on a
                                 // smooth surface
  kMomentAlways = 1u << 13,      // the element always carries the moment
  kMomentByElement = 1u << 14,   // an element of the moment types carries it (also without an element)
  kMomentWhenFixed = 1u << 15,   // … only while the moment fixes the joint
  kSmoothBesideBox = 1u << 16,   // the depth a2 beside the box counts as a smooth surface: the
                                 // cohesion c = (d − a2)/d · c + a2/d · c of the smooth surface
  kAnchorageShift = 1u << 18,    // the resistances that carry the bar force (vRd.h, vRd.ls, Ft.Ed)
                                 // take the shift a_l of the tension by the shear (GetShearShift)
};

// --- The member the element is anchored in ---
// Its thickness and cover are the anchorage's (CJoint::AnchorsInB2); the element's check asks
// whether it is member 1 (CJoint::IsAnchoredInB1).
enum class AnchorMember {
  kB2UnlessPerp,      // member 2; member 1 where member 1 stands perpendicular (Perp)
  kB1UnlessSlabLeft,  // member 1, the wall; anchored in it only while the slab does not continue
                      // on both sides (SlabLeft)
  kB2,                // member 2
};

// --- Element pictures ---
// Element type code -> picture key (the picture "<folder><key>.jpg", "<folder>big<key>.jpg").
struct ElementPicture {
  int type;
  const char* key;
};
inline constexpr ElementPicture kPicturesWWA[] = {{6, "T06"}, {11, "T11"}, {26, "T26"}};
inline constexpr ElementPicture kPicturesWWB[] = {{3, "T03"}, {19, "T19"}, {23, "T23"}, {24, "T24"}};
inline constexpr ElementPicture kPicturesWSC[] = {{3, "T03"},  {6, "T06"},  {11, "T11"},
                                                  {23, "T23"}, {24, "T24"}, {26, "T26"}};
inline constexpr ElementPicture kPicturesSSD[] = {{23, "T23"}, {26, "T26"}};
inline constexpr ElementPicture kPicturesWSE[] = {{3, "T03"},  {6, "T06"},  {7, "T06"},  {11, "T11"},
                                                  {23, "T23"}, {24, "T24"}, {26, "T26"}, {32, "T32"},
                                                  {47, "T24T24"}, {48, "T24T23"}};
inline constexpr ElementPicture kPicturesSSF[] = {{23, "T23"}, {26, "T26"}};
inline constexpr ElementPicture kPicturesCOR[] = {{35, "T35"}, {39, "T39"}, {42, "T35"},
                                                  {44, "T39"}, {45, "T39"}, {46, "T39"}};

// A system's short name ("WWA" …), for texts and file names. It has no comparison: systems
// are told apart by their codes.
struct SystemKey {
  const char* text;
};

// --- Detail pictures ---
// The detail drawings, their PDF and the photo that the element pages of a system offer
// (below bmp/). A drawing by language ends in ".en.jpg", ".jpg" or ".hr.jpg" for the
// English, German and Croatian interface; any other names its whole file.
struct DetailDrawing {
  const char* file;
  bool byLanguage;
};
struct DetailPictures {
  DetailDrawing drawings[3];  // by DetailDrawingOf (input/SystemPageElements.h)
  const char* pdf;
  const char* photo;
};
inline constexpr DetailPictures kDetailPicturesCOR = {
    {{"Corbel/Dwg_T34_1", true}, {"Corbel/Dwg_T34_2", true}, {"Corbel/Dwg_T43_3.jpg", false}},
    "Corbel/Dwg_T38.pdf",
    "Corbel/Pic_T41.jpg"};

// --- The limits of a system's members and covers ---
// What the input pages allow for B1, B2 and the covers, and what the checks name (m). B1's
// least depends on whether member 1 stands perpendicular (Perp); CJoint::GetLimits reads it.
struct SystemLimits {
  double minB1;
  double minB1Perp;         // with a perpendicular member 1
  double maxB1;
  double minB2;
  double maxB2;
  double minCover = 0.02;   // cv1, cv2, cv3 and the corbel's cvr
  double maxCover = 0.08;   // cv1, cv2 and cv3
};
inline constexpr SystemLimits kLimitsWWA{.minB1 = 0.115, .minB1Perp = 0.12, .maxB1 = 0.5, .minB2 = 0.115, .maxB2 = 0.5};
inline constexpr SystemLimits kLimitsWWB{.minB1 = 0.18, .minB1Perp = 0.12, .maxB1 = 0.5, .minB2 = 0.18, .maxB2 = 0.5};
inline constexpr SystemLimits kLimitsWSC{.minB1 = 0.12, .minB1Perp = 0.12, .maxB1 = 0.4, .minB2 = 0.1, .maxB2 = 0.5};
inline constexpr SystemLimits kLimitsSSD{.minB1 = 0.12, .minB1Perp = 0.12, .maxB1 = 0.4, .minB2 = 0.115, .maxB2 = 0.5};
inline constexpr SystemLimits kLimitsWSE{.minB1 = 0.12, .minB1Perp = 0.12, .maxB1 = 0.4, .minB2 = 0.1, .maxB2 = 0.5};
inline constexpr SystemLimits kLimitsSSF{.minB1 = 0.12, .minB1Perp = 0.12, .maxB1 = 0.4, .minB2 = 0.18, .maxB2 = 0.5};
inline constexpr SystemLimits kLimitsCOR{.minB1 = 0.14, .minB1Perp = 0.14, .maxB1 = 0.5, .minB2 = 0.09, .maxB2 = 0.3601};
// A joint of no system (the bare CJoint).
inline constexpr SystemLimits kLimitsOfNoSystem{.minB1 = 0.12, .minB1Perp = 0.12, .maxB1 = 0.5, .minB2 = 0.115, .maxB2 = 0.5};

// A system's row: what the registry says of it. The rows are private (JointSystemRows); a
// reader gets a system as its handle (JointSystem, below), never a row's place.
struct JointSystemRow {
  JointSystemCode code;    // GetType
  SystemKey key;           // short name
  unsigned nameText;       // language text of the system's name (dialog bar, ribbon, drawing header)
  unsigned reportNameText; // language text of its name in the report
  JointFamily family;
  bool takesMoment;        // a moment my fixes the joint (IsFixed)
  bool lapsBars;           // the bars lap (l0) rather than anchor (lb) across the joint
  bool stacksElements;     // a large clear height takes two element boxes, one above the other
  bool shearPage;          // the input sheet has the shear-reinforcement page: every kind of
                           // shear reinforcement (none, bars, given asw, vRd,max, QSR), else none
  unsigned page;           // SystemPageShows bits
  unsigned traits;         // SystemTraits bits
  SystemLimits limits;     // of B1, B2 and the covers
  AnchorMember anchor;     // the member the element is anchored in
  double alpha5;           // α5 of the anchorage length lbd in the supporting wall (GetAlpha5:
                           // 1.0 where the element is anchored beyond it; 2/3 written out)
  const char* pictureFolder;  // folder of its element pictures below bmp/
  std::span<const ElementPicture> pictures;
  const DetailPictures* details;  // the element pages' detail pictures; null: none
  const char* helpTopic;      // page of the help that describes it
  const ElementTypeRules* elementTypes;
  std::unique_ptr<CJoint> (*make)(const ProjectDesign*);

  constexpr bool IsCorbel() const { return family == JointFamily::kCorbel; }
  constexpr bool IsWallWall() const { return family == JointFamily::kWallWall; }
  constexpr bool IsSlabSlab() const { return family == JointFamily::kSlabSlab; }
  // A slab on at least one side: the wall–slab and slab–slab systems.
  constexpr bool HasSlab() const { return family == JointFamily::kWallSlab || family == JointFamily::kSlabSlab; }
  // A wall on at least one side: every system but the slab–slab ones.
  constexpr bool HasWall() const { return family != JointFamily::kSlabSlab; }
  // The shear-reinforcement kinds (0 none … 4 QSR) it allows: none, and with its shear page all.
  constexpr bool AllowsShearKind(int kind) const { return kind == 0 || (shearPage && kind >= 0 && kind < 5); }
  // The input sheet shows the corbel page in place of the system page.
  constexpr bool CorbelPage() const { return IsCorbel(); }
  constexpr bool Shows(SystemPageShows what) const { return (page & what) != 0; }
  constexpr bool Has(SystemTraits what) const { return (traits & what) != 0; }
  // The element pages offer the detail drawings, their PDF and the photo.
  constexpr bool HasDetailPictures() const { return details != nullptr; }
  // The sign of the moment my the system takes: −1 hogging, +1 sagging, 0 none on its page.
  constexpr int MomentSign() const { return Shows(kPageSagging) ? 1 : Shows(kPageHogging) ? -1 : 0; }
};

// A joint system as the rows hand it out (a range for over kJointSystems, FindJointSystem):
// its row's fields and questions, read through a copy of its row, so that writing one changes
// no row. It has no address (& does not compile), no arithmetic and no index: a handle is no
// place among the rows, and two handles are told apart by their codes only (==).
class JointSystem : private JointSystemRow {
public:
  using JointSystemRow::code;
  using JointSystemRow::key;
  using JointSystemRow::nameText;
  using JointSystemRow::reportNameText;
  using JointSystemRow::family;
  using JointSystemRow::takesMoment;
  using JointSystemRow::lapsBars;
  using JointSystemRow::stacksElements;
  using JointSystemRow::shearPage;
  using JointSystemRow::page;
  using JointSystemRow::traits;
  using JointSystemRow::limits;
  using JointSystemRow::anchor;
  using JointSystemRow::alpha5;
  using JointSystemRow::pictureFolder;
  using JointSystemRow::pictures;
  using JointSystemRow::details;
  using JointSystemRow::helpTopic;
  using JointSystemRow::elementTypes;
  using JointSystemRow::make;
  using JointSystemRow::IsCorbel;
  using JointSystemRow::IsWallWall;
  using JointSystemRow::IsSlabSlab;
  using JointSystemRow::HasSlab;
  using JointSystemRow::HasWall;
  using JointSystemRow::AllowsShearKind;
  using JointSystemRow::CorbelPage;
  using JointSystemRow::Shows;
  using JointSystemRow::Has;
  using JointSystemRow::HasDetailPictures;
  using JointSystemRow::MomentSign;

  friend constexpr bool operator==(const JointSystem& a, const JointSystem& b) { return a.code == b.code; }
  void operator&() const = delete;

private:
  friend class JointSystemTable;
  constexpr explicit JointSystem(const JointSystemRow& row) : JointSystemRow(row) {}
};

inline constexpr unsigned kWallWallPage = kPagePerp | kPageB1;
// The rows themselves, private: only the table below (kJointSystems) walks them.
class JointSystemRows {
  friend class JointSystemTable;
  // clang-format off
  static constexpr JointSystemRow kRows[] = {
  // code                        key    name report family                  moment laps   stacks shear  page
  //   traits, limits, anchor member, α5
  //   pictures                    details              help                  element types      factory
  {JointSystemCode::kWallWallA, {"WWA"}, 42, 152, JointFamily::kWallWall, false, false, false, false, kWallWallPage,
     kCloseBarsByWidth, kLimitsWWA, AnchorMember::kB2UnlessPerp, 1.0,
     "A/",      kPicturesWWA, nullptr,             "intro.htm",          &kElementTypesWWA, &MakeJointOf<CJointWWA>},
  {JointSystemCode::kWallWallB, {"WWB"}, 43, 153, JointFamily::kWallWall, false, false, false, false, kWallWallPage,
     kElementA2 | kBoxesAtCovers | kBox3Fits, kLimitsWWB, AnchorMember::kB2UnlessPerp, 1.0,
     "B/",      kPicturesWWB, nullptr,             "intro.htm",          &kElementTypesWWB, &MakeJointOf<CJointWWB>},
  {JointSystemCode::kWallSlabC, {"WSC"}, 44, 154, JointFamily::kWallSlab, true,  false, true,  true,  kPageSlabLeft | kPageB1 | kPageSupportHeight | kPageSupportSmooth,
     kDepthFromCv2Face | kBox3Fits | kResistanceK | kAnchorageShift, kLimitsWSC, AnchorMember::kB1UnlessSlabLeft, 0.6666666666666666,
     "C/",      kPicturesWSC, nullptr,             "intro.htm",          &kElementTypesWSC, &MakeJointOf<CJointWSC>},
  {JointSystemCode::kSlabSlabD, {"SSD"}, 45, 155, JointFamily::kSlabSlab, true,  true,  true,  true,  kPageHogging,
     kLeverArmPlusA1 | kClearHeightByDelta | kMomentByElement | kAnchorageShift, kLimitsSSD, AnchorMember::kB2, 1.0,
     "D/",      kPicturesSSD, nullptr,             "intro.htm",          &kElementTypesSSD, &MakeJointOf<CJointSSD>},
  {JointSystemCode::kWallSlabE, {"WSE"}, 46, 156, JointFamily::kWallSlab, true,  true,  true,  true,  kPageSlabLeft | kPageB1 | kPageSupportHeight | kPageHogging | kPageMomentUnit | kPageMomentElement,
     kBox3Fits | kHookInSlab | kElementBelowHA | kTypesByMoment | kLeverArmPlusA1 | kResistanceK |
         kMomentByElement | kMomentWhenFixed | kAnchorageShift, kLimitsWSE, AnchorMember::kB1UnlessSlabLeft, 1.0,
     "E/",      kPicturesWSE, nullptr,             "intro.htm",          &kElementTypesWSE, &MakeJointOf<CJointWSE>},
  {JointSystemCode::kSlabSlabF, {"SSF"}, 47, 157, JointFamily::kSlabSlab, true,  true,  false, true,  kPageSagging | kPageMomentUnit | kPageMomentElement | kPageSlabLabels,
     kDepthFromCv2Face | kElementA2 | kElementByDepth | kMomentAlways | kSmoothBesideBox | kAnchorageShift, kLimitsSSF, AnchorMember::kB2, 1.0,
     "F/",      kPicturesSSF, nullptr,             "intro.htm",          &kElementTypesSSF, &MakeJointOf<CJointSSF>},
  {JointSystemCode::kCorbel, {"COR"}, 48,  48, JointFamily::kCorbel,   false, false, false, false, kPageSlabLeft | kPageB1,
     0, kLimitsCOR, AnchorMember::kB1UnlessSlabLeft, 0.6666666666666666,
     "Corbel/", kPicturesCOR, &kDetailPicturesCOR, "systems.htm#corbel", &kElementTypesCOR, &MakeJointOf<CJointCOR>},
  };
  // clang-format on
};

// The rows, read in order (a range for) or by a system's code (FindJointSystem); a number
// indexes nothing here. Its iterator steps to the next row and hands out the row's system
// (a handle, by value), nothing more: no arithmetic, no index, no distance, no iterator
// traits, no row's address, so that no row is taken by its place (kJointSystems.begin() + 6,
// std::next, std::distance, std::end(kJointSystems) - 1, &*kJointSystems.begin() + 6 do not
// compile).
class JointSystemTable {
public:
  class Iterator {
  public:
    constexpr const JointSystem operator*() const { return JointSystem(*row_); }
    constexpr Iterator& operator++() {
      ++row_;
      return *this;
    }
    constexpr bool operator==(const Iterator&) const = default;

  private:
    friend class JointSystemTable;
    constexpr explicit Iterator(const JointSystemRow* row) : row_(row) {}
    const JointSystemRow* row_;
  };
  constexpr Iterator begin() const { return Iterator(std::begin(JointSystemRows::kRows)); }
  constexpr Iterator end() const { return Iterator(std::end(JointSystemRows::kRows)); }
  constexpr int size() const { return static_cast<int>(std::size(JointSystemRows::kRows)); }
};
inline constexpr JointSystemTable kJointSystems{};
inline constexpr int kSystemCount = kJointSystems.size();

// The door between a code and the number the document file stores for it: the registry's
// own, and through the file's key (FileNumberOf …) the document file's reader and writer's.
class SystemFileNumbers {
  static constexpr int Of(JointSystemCode code) { return code.number_; }
  static constexpr JointSystemCode CodeOf(int number) { return JointSystemCode(number); }
  friend class SystemFileKey;
  friend constexpr bool JointSystemsInOrder();
};

// What opens a code's number: only the document file's reader and writer make one.
class SystemFileKey {
  constexpr SystemFileKey() = default;
  friend class DocumentReader;  // document/DocumentReader.cpp
  friend class CMONTAKDoc;      // the document's writer, document/DocumentWriter.cpp
  // a joint's record of [CJOINTSYSTEMS], model/JointRecord.cpp
  friend void WriteJointRecord(const CJoint& joint, TextWriter& out);

public:
  // The number the document file stores for a code, and the code of a number read from a
  // file (kNone for a number of no system).
  constexpr int FileNumberOf(JointSystemCode code) const { return SystemFileNumbers::Of(code); }
  constexpr JointSystemCode SystemCodeOfFileNumber(long long number) const {
    return number >= 1 && number <= kSystemCount ? SystemFileNumbers::CodeOf(static_cast<int>(number))
                                                 : JointSystemCode::kNone;
  }
  // The position the document file's head stores for the selected system (0 for the first
  // row …; −1 for kNone), and the code of a position read (kNone for a position of no system).
  constexpr int FileSelectionOf(JointSystemCode code) const {
    return code == JointSystemCode::kNone ? -1 : FileNumberOf(code) - 1;
  }
  constexpr JointSystemCode SystemCodeOfFileSelection(long long position) const {
    return SystemCodeOfFileNumber(position + 1);
  }
};

// The rows are in code order, without gaps: code = position + 1.
constexpr bool JointSystemsInOrder() {
  int number = 1;
  for (const JointSystem& system : kJointSystems)
    if (SystemFileNumbers::Of(system.code) != number++) return false;
  return true;
}
static_assert(JointSystemsInOrder(), "the joint systems are numbered 1 … N in row order");

// Whether a layer's table keyed by system code (each row names its code in `system`) has
// one row per joint system, in code order: the layers above assert it of their tables.
template <class Row, std::size_t N>
constexpr bool FollowsJointSystems(const Row (&rows)[N]) {
  if (N != static_cast<std::size_t>(kSystemCount)) return false;
  const Row* row = rows;
  for (const JointSystem& system : kJointSystems)
    if ((row++)->system != system.code) return false;
  return true;
}

// The system of a code; none (an empty optional) for kNone.
constexpr const std::optional<JointSystem> FindJointSystem(JointSystemCode code) {
  for (const JointSystem& system : kJointSystems)
    if (code != JointSystemCode::kNone && system.code == code) return system;
  return std::nullopt;
}
// The row of a system code in a layer's table that follows the joint systems (see
// FollowsJointSystems); null for kNone.
template <class Row, std::size_t N>
constexpr const Row* RowOfSystem(const Row (&rows)[N], JointSystemCode code) {
  for (const Row& row : rows)
    if (code != JointSystemCode::kNone && row.system == code) return &row;
  return nullptr;
}
// Whether the bars of the system of a code lap across the joint; false for kNone.
constexpr bool LapsBars(JointSystemCode code) {
  const auto system = FindJointSystem(code);
  return system && system->lapsBars;
}
// Whether the system of the code has the trait; false for kNone.
constexpr bool HasSystemTrait(JointSystemCode code, SystemTraits what) {
  const auto system = FindJointSystem(code);
  return system && system->Has(what);
}
// Whether the code names a corbel system; false for kNone.
constexpr bool IsCorbelSystem(JointSystemCode code) {
  const auto system = FindJointSystem(code);
  return system && system->IsCorbel();
}
// Whether the code names a system beside the wall–wall ones (a slab or the corbel in member 2).
constexpr bool IsBesideWallWall(JointSystemCode code) {
  const auto system = FindJointSystem(code);
  return system && !system->IsWallWall();
}
// The first system of a family; none when none belongs to it.
constexpr const std::optional<JointSystem> FirstOfFamily(JointFamily family) {
  for (const JointSystem& system : kJointSystems)
    if (system.family == family) return system;
  return std::nullopt;
}
// The order of the maps keyed by a code: the order of their rows, none before every row. It
// tells nothing else (not the number the file stores, which no code gives).
struct JointSystemCodeOrder {
  constexpr bool operator()(JointSystemCode a, JointSystemCode b) const {
    if (a == b || b == JointSystemCode::kNone) return false;
    if (a == JointSystemCode::kNone) return true;
    for (const JointSystem& system : kJointSystems) {
      if (system.code == a) return true;
      if (system.code == b) return false;
    }
    return false;
  }
};
template <>
struct std::less<JointSystemCode> : JointSystemCodeOrder {};

// The codes of the rows, in row order: a range to walk, which no number indexes.
class JointSystemCodeRange {
public:
  class Iterator {
  public:
    constexpr explicit Iterator(JointSystemTable::Iterator row) : row_(row) {}
    constexpr JointSystemCode operator*() const { return (*row_).code; }
    constexpr Iterator& operator++() {
      ++row_;
      return *this;
    }
    constexpr bool operator==(const Iterator&) const = default;

  private:
    JointSystemTable::Iterator row_;
  };
  constexpr Iterator begin() const { return Iterator(kJointSystems.begin()); }
  constexpr Iterator end() const { return Iterator(kJointSystems.end()); }
};
constexpr JointSystemCodeRange JointSystemCodes() { return {}; }

// The code of the first row: a new document's selected system.
constexpr JointSystemCode FirstJointSystem() { return (*kJointSystems.begin()).code; }

// The joint of a system code in the project given (null: none); null for any other code.
std::unique_ptr<CJoint> MakeJointOfSystem(JointSystemCode code, const ProjectDesign* project = nullptr);
