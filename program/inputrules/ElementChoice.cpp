#include "inputrules/ElementChoice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "app/InterfaceLanguage.h"
#include "base/NumberFormat.h"
#include "base/StopWatch.h"
#include "model/DesignContext.h"
#include "inputrules/InputNumbers.h"
#include "model/Joint.h"
#include "model/JointFormulas.h"
#include "model/JointSystems.h"
#include "model/Language.h"
#include "model/Montak.h"

namespace {

std::string Text(unsigned n) { return theDesignContext().GetText(n); }

// Language text: the corbel's geometry is not possible.
constexpr unsigned kTextGeometryFails = 262;

const double kDiameters[] = {0.008, 0.010, 0.012, 0.014};
const double kSpacings[] = {0.10, 0.15, 0.20, 0.25};

}  // namespace

ElementTypeFlags ElementTypeFlagsOf(const CJoint& joint) {
  ElementTypeFlags flags;
  flags.type = joint.Element.MontakType;
  flags.perp = joint.Perp;
  flags.slabLeft = joint.SlabLeft;
  flags.large = joint.IsClearHeightLarge(&joint.Element);
  flags.fixed = joint.IsFixed();
  flags.b4ds = joint.b4ds;
  return flags;
}

namespace {

const ElementTypeRules* TypeRulesOf(JointSystemCode system) {
  const auto row = FindJointSystem(system);
  return row ? row->elementTypes : nullptr;
}

}  // namespace

ElementTypeList GetElementTypeList(JointSystemCode system, const CJoint& joint) {
  const ElementTypeRules* rules = TypeRulesOf(system);
  return rules ? rules->list(ElementTypeFlagsOf(joint)) : ElementTypeList{};
}

int GetElementTypeCode(JointSystemCode system, const CJoint& joint, int surface, int k) {
  const ElementTypeRules* rules = TypeRulesOf(system);
  return rules ? rules->code(ElementTypeFlagsOf(joint), surface == 0, k) : 0;
}

int GetSurfaceChoice(const CJoint& joint) { return joint.UpdateSurfaceType(joint.Element.ds) == 1 ? 0 : 1; }

std::vector<std::string> GetDiameterEntries() { return {"8", "10", "12", "14"}; }
std::vector<std::string> GetSpacingEntries() { return {"100", "150", "200", "250"}; }

double GetDiameterOfIndex(int index) { return index >= 0 && index < 4 ? kDiameters[index] : 0.008; }
double GetSpacingOfIndex(int index) { return index >= 0 && index < 4 ? kSpacings[index] : 0.10; }

int GetDiameterIndex(double ds) {
  for (int i = 0; i < 4; ++i)
    if (std::fabs(kDiameters[i] - ds) <= 0.001) return i;
  return 0;
}

int GetSpacingIndex(double e) {
  for (int i = 0; i < 4; ++i)
    if (std::fabs(kSpacings[i] - e) <= 0.001) return i;
  return 0;
}

namespace {

bool IsWallWallType(JointSystemCode jt) {
  const auto row = FindJointSystem(jt);
  return row && row->IsWallWall();
}
bool IsCorbelType(JointSystemCode jt) {
  const auto row = FindJointSystem(jt);
  return row && row->IsCorbel();
}

// Column 8 exists with the resistance vRd.c.K of the partner and for the corbel; column 9
// with a moment joint.
bool HasPartnerColumn(const CJoint& joint) {
  return joint.UsesResistanceK(nullptr) || IsCorbelType(joint.GetType());
}

}  // namespace

std::vector<ResultColumn> GetResultColumns(const CJoint& joint) {
  const JointSystemCode jt = joint.GetType();
  const int d = joint.ShearReinfType;
  const bool wallWall = IsWallWallType(jt);
  const bool corbel = IsCorbelType(jt);
  // Every resistance (GetResistance, the partner's and the corbel's concrete) is in kN/m,
  // the moment in kNm/m: each heading says so.
  const auto perMetre = [](const std::string& name) { return name + " [kN/m]"; };
  std::vector<ResultColumn> c;
  c.push_back({Text(50), 120});
  c.push_back({Text(57), 80});
  c.push_back({perMetre(Text(56)), 80});
  if (wallWall) c.push_back({perMetre(Text(51)), 60});
  else if (corbel) c.push_back({perMetre(Text(123)), 60});
  else c.push_back({perMetre(Text(d == 0 ? 90 : d == 4 ? 203 : 105)), 80});
  if (wallWall) c.push_back({perMetre(Text(52)), 60});
  else if (corbel || d != 0) c.push_back({perMetre(Text(106)), 80});
  else c.push_back({perMetre(Text(91)), 60});
  c.push_back({"", 0});
  c.push_back({perMetre(Text(wallWall ? 53 : corbel ? 125 : d != 0 ? 107 : 92)), 60});
  c.push_back({perMetre(Text(wallWall ? 54 : corbel ? 124 : d != 0 ? 108 : 93)), 60});
  if (joint.UsesResistanceK(nullptr)) c.push_back({perMetre(Text(139)), 80});
  else if (corbel) c.push_back({perMetre(Text(90) + "; " + Text(91)), 120});
  if (joint.IsMomentJoint(nullptr)) c.push_back({Text(172) + " [kNm/m]", 120});
  return c;
}

ElementChoiceInput GetElementChoiceInput(JointSystemCode system, const CJoint& joint, int typeIndex, int dsIndex, int eIndex,
                                         bool showAll, bool designOneElement) {
  ElementChoiceInput in;
  in.typeCode = GetElementTypeCode(system, joint, GetSurfaceChoice(joint), typeIndex);
  in.ds = GetDiameterOfIndex(dsIndex);
  in.e = GetSpacingOfIndex(eIndex);
  in.typeIndex = typeIndex;
  in.dsIndex = dsIndex;
  in.eIndex = eIndex;
  in.showAll = showAll;
  in.designOneElement = designOneElement;
  return in;
}

ElementChooser ChooserAsShown(JointSystemCode system, const CJoint& joint, bool designOneElement) {
  if (!FindJointSystem(system)) return nullptr;
  const int typeIndex = GetElementTypeList(system, joint).selected;
  return [=](const CJoint& edited) {
    return GetElementChoiceInput(system, edited, typeIndex, GetDiameterIndex(edited.Element.ds),
                                 GetSpacingIndex(edited.Element.e), false, designOneElement);
  };
}

namespace {

std::string Resistance(double value) { return FormatNumber(value, 2, true); }

// The text of a check that fails, as the list names it: the limit or "vEd", "hEd",
// "my.Ed"; the corbel's geometry by language text 262, as the drawing names it.
std::string CheckName(const ElementCheck& check) {
  if (check.kind == ElementCheckKind::kGeometry) return Text(kTextGeometryFails);
  // A limit's number with the interface's separator, as the report writes it in its
  // language ("b.max = 438,75" in German, never "438.75" beside it).
  std::string name = check.name;
  const char separator = theDesignContext().DecimalSeparator;
  for (std::size_t i = 1; i + 1 < name.size(); ++i)
    if (name[i] == '.' && std::isdigit(static_cast<unsigned char>(name[i - 1])) &&
        std::isdigit(static_cast<unsigned char>(name[i + 1])))
      name[i] = separator;
  return name;
}

}  // namespace

std::string VerdictText(const ElementVerdict& verdict) {
  if (verdict.Passes()) return "OK";
  std::string text;
  for (const ElementCheck* check : verdict.NamedFailures()) text += (text.empty() ? "" : "; ") + CheckName(*check);
  return text;
}

namespace {

// A row of the list: the element's name, the verdict of the joint designed for it and its
// resistances on that joint. It is marked as fitting (image 1, "OK") only when every check
// of the verdict passes; otherwise it names the checks that fail, in their order.
ResultRow MakeRow(const CJoint& joint, const Montak& candidate, const ElementVerdict& verdict, bool partnerColumn,
                  bool momentColumn) {
  ResultRow row;
  row.image = verdict.Passes() ? 1 : 0;
  row.cells.push_back(candidate.GetName());
  row.cells.push_back(VerdictText(verdict));
  row.cells.push_back(Resistance(joint.GetResistance(kResistanceGoverning, &candidate, false)));
  for (int index = kResistanceFirst; index <= kResistanceLap; ++index)
    row.cells.push_back(Resistance(joint.GetResistance(index, &candidate, false)));
  if (partnerColumn) {
    if (joint.UsesResistanceK(nullptr))
      row.cells.push_back("(\xE2\x89\xA4" + Resistance(joint.GetPartnerResistance(&candidate)) + ")");
    else
      row.cells.push_back("(" + Resistance(joint.GetConcreteShearResistance(&candidate)) + "; " +
                          Resistance(joint.GetMinConcreteShearResistance(&candidate)) + ")");
  }
  if (momentColumn) row.cells.push_back(Resistance(joint.GetMomentResistance(&candidate)));
  return row;
}

int FindRow(const std::vector<ResultRow>& rows, const std::string& name) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].cells[0] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

namespace {

// E-family boxes come in two heights; below a large clear height the page tries only the one
// that suits the joint's lap length (lsJ) first.
bool IsBoxTriedFirst(const CJoint& joint, const Montak& candidate, double lsJ) {
  if (joint.IsClearHeightLarge(&candidate) || !candidate.IsEType()) return true;
  bool outOfRange = false;
  return std::fabs(candidate.B - candidate.CheckLsRange(lsJ, outOfRange)) <= 0.001;
}

}  // namespace

ElementChoiceResult RunElementChoice(CJoint& joint, const ElementChoiceInput& input,
                                     const ObjectPtrVector<Montak>& catalog) {
  StopWatch watch;
  ElementChoiceResult run;
  run.columns = GetResultColumns(joint);
  const bool partnerColumn = HasPartnerColumn(joint);
  const bool momentColumn = joint.IsMomentJoint(nullptr);
  std::string ownName = joint.ElementName;
  const double lsJ = joint.Element.GetLs();

  // Each candidate is judged and shown on a copy of the joint designed for that candidate
  // alone (its element layout and shear reinforcement), so a row's numbers and verdict are
  // those the joint has when it takes the row's element.
  std::unique_ptr<CJoint> trial;
  const auto judgedOn = [&](const Montak& candidate) -> const CJoint& {
    trial = joint.Clone();
    trial->Element = candidate;
    trial->ElementName = candidate.GetName();
    trial->Design();
    return *trial;
  };

  // The joint's own element stands in for the catalog element of its name, so the checks
  // see the user's h, ls and hook. A copy, since the joint's element may change below.
  const Montak own = joint.Element;
  std::string lastText;
  // The element chosen does not depend on what the list shows (show all): it is decided
  // among the candidates tried first, and where none of those passes every check, among the
  // other boxes of the kind, which show all lists too.
  // Of the candidates tried first: the first that passes every check, the first whose limits
  // pass without the checks of its own lengths (taken only where no element of the kind
  // passes every check), and whether the joint's own passes where the list without show all
  // holds it.
  bool havePassing = false, haveFound = false, ownStays = false;
  Montak passing, found;
  // The names the list without show all holds while no candidate passes (those tried first
  // whose limits pass).
  std::vector<std::string> listedPlain;
  // The candidate for the catalog element m, judged: the joint's own in place of the catalog
  // element of its name. Where the own fails a check with the engineer's lengths and the
  // element passes with the catalog's, that is noted: the element, if no other of the kind
  // passes, stays with the catalog's lengths.
  bool haveOwnCatalog = false;
  Montak ownCatalog;
  const auto judgeCandidate = [&](const Montak* m, const CJoint*& judge, ElementVerdict& verdict) -> const Montak* {
    const bool isOwn = m->GetName() == ownName;
    const Montak* candidate = isOwn ? &own : m;
    judge = &judgedOn(*candidate);
    verdict = JudgeElement(*judge, *candidate);
    if (isOwn && !verdict.Passes() && !own.IsSameElement(*m) && !haveOwnCatalog) {
      if (JudgeElement(judgedOn(*m), *m).Passes()) {
        haveOwnCatalog = true;
        ownCatalog = *m;
      }
      judge = &judgedOn(own);
    }
    return candidate;
  };
  // The other boxes of the kind, in walk order, and the first of them that passes.
  std::vector<const Montak*> others;
  bool haveOther = false;
  Montak other;
  for (int i = catalog.GetCount() - 1; i >= 0; --i) {
    const Montak* m = catalog.GetAt(i);
    if (!m || m->MontakType != input.typeCode) continue;
    if (std::fabs(m->ds - input.ds) > 0.001 || std::fabs(m->e - input.e) > 0.001) continue;
    const bool triedFirst = IsBoxTriedFirst(joint, m->GetName() == ownName ? own : *m, lsJ);
    if (!triedFirst) {
      others.push_back(m);
      if (!input.showAll) continue;
    }
    const CJoint* judge = nullptr;
    ElementVerdict verdict;
    const Montak& candidate = *judgeCandidate(m, judge, verdict);
    const bool limitsPass = candidate.CheckLimits(judge->ForElement(), false) == "OK";
    if (triedFirst) {
      if (limitsPass) listedPlain.push_back(candidate.GetName());
      if (limitsPass && !haveFound) {
        haveFound = true;
        found = candidate;
      }
      if (verdict.Passes()) {
        // The list without show all holds every candidate whose limits pass, or with the
        // program-wide option only those up to the first that passes.
        if (&candidate == &own && (!havePassing || !input.designOneElement)) ownStays = true;
        if (!havePassing) {
          havePassing = true;
          passing = candidate;
        }
      }
    } else if (verdict.Passes() && !haveOther) {
      haveOther = true;
      other = candidate;
    }
    lastText = VerdictText(verdict);
    if (input.showAll || limitsPass) run.rows.push_back(MakeRow(*judge, candidate, verdict, partnerColumn, momentColumn));
    if (!input.showAll && havePassing && input.designOneElement) break;
  }
  // None tried first passes: the other boxes of the kind are judged, as show all judged them.
  if (!havePassing && !haveOther && !input.showAll)
    for (const Montak* m : others) {
      const CJoint* judge = nullptr;
      ElementVerdict verdict;
      const Montak& candidate = *judgeCandidate(m, judge, verdict);
      if (verdict.Passes()) {
        haveOther = true;
        other = candidate;
        break;
      }
    }

  const auto take = [&](const Montak& element) {
    if (element.GetName() == joint.ElementName && element.IsSameElement(joint.Element)) return;
    joint.SetElementName(element.GetName());
    joint.Element = element;
    run.replaced = true;
  };
  const bool ownOfKind = own.MontakType == input.typeCode && std::fabs(own.ds - input.ds) <= 0.001 &&
                         std::fabs(own.e - input.e) <= 0.001;
  if (input.listOnly) {
    // Listed only: the joint keeps its element; the text under the list says whether it fits.
    run.result = VerdictText(JudgeElement(judgedOn(own), own));
  } else if (input.keepOwnOfKind && ownOfKind && JudgeElement(judgedOn(own), own).Passes()) {
    // The page shown: an element of the kind run that passes every check is the engineer's
    // and stays (the list shows its row), whether or not the walk listed it.
    run.result = "OK";
  } else if (havePassing) {
    // An element that passes every check: the joint's own while the list holds it and it
    // passes (the engineer's pick), else the first that passes. The walk judged every
    // candidate it listed, so a joint whose element fails a check after a change (a larger
    // moment, another member thickness) takes the first element that passes.
    run.result = "OK";
    if (!ownStays) take(passing);
  } else if (haveOther) {
    // The box tried first does not carry the joint's values, another of the kind does.
    run.result = "OK";
    take(other);
  } else if (haveOwnCatalog) {
    // Only the joint's element passes, with the catalog's lengths in place of the engineer's.
    run.result = "OK";
    take(ownCatalog);
  } else {
    // No element of the kind passes every check: the joint chooses its element itself, as a
    // new joint does; where the list has rows but not that element, the first candidate
    // whose limits pass, which keeps the bars the page asked for.
    joint.SelectElement(input.typeIndex, input.dsIndex, input.eIndex);
    run.result = lastText;
    // The joint's own choice may have renamed its element: the list (as it is without show
    // all) is compared with the name it holds now.
    ownName = joint.ElementName;
    if (std::ranges::find(listedPlain, ownName) == listedPlain.end() && haveFound) {
      joint.SetElementName(found.GetName());
      joint.Element = found;
      run.replaced = true;
    }
  }
  ShowJointRow(run, joint);
  run.seconds = watch.GetElapsedSeconds();
  return run;
}

void ShowJointRow(ElementChoiceResult& run, const CJoint& joint) {
  ResultRow own = MakeRow(joint, joint.Element, JudgeElement(joint, joint.Element), HasPartnerColumn(joint),
                         joint.IsMomentJoint(nullptr));
  int row = FindRow(run.rows, joint.Element.GetName());
  if (row >= 0) {
    run.rows[row] = std::move(own);
  } else {
    run.rows.insert(run.rows.begin(), std::move(own));
    row = 0;
  }
  run.selectedRow = row;
  run.noElementText = run.result == "OK" && run.rows[row].image == 1 ? std::string() : Text(144);
}

bool TakeListedElement(CJoint& joint, const std::string& name, int typeCode) {
  const Montak* m = theDesignContext().FindElementByName(name, typeCode);
  if (!m) return false;
  const std::string found = m->GetName();
  joint.SetElementName(found);
  if (joint.Element.GetName() == found) return false;
  joint.Element = *m;
  return true;
}

std::string GetElementCountText(const CJoint& joint) {
  std::string text;
  if (joint.IsElementTypeAllowed(&joint.Element)) text = "2x";
  const int n = joint.Layout().CountStandardElements();
  if (n > 0)
    text += FormatNumber(n, 0) + "x" + FormatNumber(joint.Layout().StandardLength1200 ? 1.2 : 0.8, 2) + " m";
  if (!joint.Layout().StandardLength1200 && !joint.Layout().SL800) {
    const int m = joint.Layout().CountFittingElements();
    if (m > 0) {
      if (n > 0) text += "\r\n+";
      text += FormatNumber(m, 0) + "x" + FormatNumber(joint.Layout().GetLastElementLength(), 2) + " m";
    }
  }
  return text;
}

std::string GetCorbelCheckText(const CJoint& joint, int typeCode) {
  if (!IsCorbelType(joint.GetType())) return {};
  std::string text = joint.CheckGeometry(&joint.Element);
  if (text == "OK") return {};
  if (!text.empty() && (typeCode == 39 || typeCode == 45) && text.find("h.max") != std::string::npos)
    text += "\n T44?";
  return text;
}

std::string GetCheckTextDisplay(const std::string& text) {
  return text.size() > 1 ? "\xE2\x9C\x98 " + text : std::string();
}

LengthLimits GetElementLengthLimits(const CJoint& joint, ElementLength which) {
  const Montak& m = joint.Element;
  switch (which) {
    case ElementLength::kAnchorage:
      return {m.GetHMin(), std::min(m.hmax, joint.GetHMax(&m))};
    case ElementLength::kLap:
      if (m.IsEType() && !m.IsCorbelType()) return {0.15, 0.6};
      return {m.GetLsMin(), m.GetLsMax()};
    case ElementLength::kHook:
    default:
      return {m.GetHookMin(), m.vmax, true};
  }
}

namespace {

// Held to the bounds; where they cross, the lower wins, except for the hook, whose upper
// bound v.max wins (an element without a hook keeps v = 0).
double Clamp(double x, const LengthLimits& limits) {
  if (limits.upperWins) return std::min(limits.hi, std::max(limits.lo, x));
  return std::max(limits.lo, std::min(limits.hi, x));
}

// To whole millimetres, a half going up.
double WholeMillimetres(double metres) { return Round3(metres, true); }

}  // namespace

double LengthFromEdit(double mm, const LengthLimits& limits) {
  return Clamp(WholeMillimetres(mm / 1000.0), limits);
}

std::string ElementLengthNotice(ElementLength which, const LengthLimits& limits, bool number, double mm, bool german,
                                char separator) {
  ValueNotice notice{.kind = ValueNoticeKind::NotANumber, .limited = limits.lo <= limits.hi,
                     .lower = limits.lo * 1000.0, .upper = limits.hi * 1000.0, .typed = mm,
                     .german = german, .separator = separator};
  if (number) {
    notice.stored = LengthFromEdit(mm, limits) * 1000.0;
    if (std::fabs(notice.stored - std::round(mm)) < 1e-6) return {};
    notice.kind = ValueNoticeKind::Clamped;
  }
  const char* name = which == ElementLength::kAnchorage ? "h" : which == ElementLength::kLap ? "ls" : "v";
  return ValueMessage(name, "mm", notice);
}

double StepElementLength(double value, bool up, const LengthLimits& limits) {
  return Clamp(WholeMillimetres(value + (up ? 0.01 : -0.01)), limits);
}

double GetElementLength(const Montak& element, ElementLength which) {
  switch (which) {
    case ElementLength::kAnchorage: return element.GetH();
    case ElementLength::kLap: return element.GetLs();
    case ElementLength::kHook:
    default: return element.GetHook();
  }
}

double GetElementLength(const CJoint& joint, ElementLength which) { return GetElementLength(joint.Element, which); }

void SetElementLength(CJoint& joint, ElementLength which, double value) {
  switch (which) {
    case ElementLength::kAnchorage: joint.Element.hist = value; break;
    case ElementLength::kLap: joint.Element.lueist = value; break;
    case ElementLength::kHook: joint.Element.vist = value; break;
  }
}

namespace {

// Two lengths read from a file with six decimals or worked out in metres are the same
// within half a micrometre.
bool SameLength(double a, double b) { return std::fabs(a - b) <= 0.5e-6; }

constexpr ElementLength kElementLengths[] = {ElementLength::kAnchorage, ElementLength::kLap, ElementLength::kHook};

}  // namespace

std::vector<LengthChange> ChangedLengths(const Montak& before, const Montak& now) {
  std::vector<LengthChange> changes;
  for (ElementLength which : kElementLengths)
    if (!SameLength(GetElementLength(before, which), GetElementLength(now, which)))
      changes.push_back({which, GetElementLength(before, which), GetElementLength(now, which)});
  return changes;
}

std::string LengthChangesText(const std::vector<LengthChange>& changes, int language, char separator) {
  const char* became = language == kLanguageGerman     ? " wurde zu "
                       : language == kLanguageCroatian ? " promijenjeno u "
                                                       : " became ";
  std::string text;
  for (const LengthChange& c : changes) {
    const char* name = c.which == ElementLength::kAnchorage ? "h" : c.which == ElementLength::kLap ? "ls" : "v";
    if (!text.empty()) text += "; ";
    text += std::string(name) + " = " + FormatInterfaceNumber(c.from * 1000.0, separator) + " mm" + became +
            FormatInterfaceNumber(c.to * 1000.0, separator) + " mm";
  }
  return text;
}

ElementTypeList GetElementPageTypeList(JointSystemCode system, const CJoint& joint) {
  const ElementTypeRules* rules = TypeRulesOf(system);
  return rules ? rules->pageList(ElementTypeFlagsOf(joint)) : ElementTypeList{};
}

int GetElementPageTypeCode(JointSystemCode system, const CJoint& joint, int surface, int row) {
  const ElementTypeRules* rules = TypeRulesOf(system);
  return rules ? rules->pageCode(ElementTypeFlagsOf(joint), surface == 1, row) : 0;
}
