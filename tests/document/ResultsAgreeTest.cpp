// One joint, one truth: for joints drawn at random within what the input page accepts and
// designed through the document as the page designs them, the result list, the drawing's
// verification text and the report's verification line show the same element, resistance
// and utilisation as the joint; every row of the list is marked as its numbers say, with
// the one limit every verification uses; and a row shows, before it is clicked, what the
// joint shows after it has taken the row's element.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "DocumentFixture.h"
#include "ReportReading.h"
#include "base/NumberFormat.h"
#include "jointdrawing/DrawCJoint.h"
#include "model/Function.h"
#include "model/Joint.h"
#include "model/JointFormulas.h"
#include "model/JointSystems.h"
#include "inputrules/ElementChoice.h"
#include "inputrules/InputNumbers.h"
#include "inputrules/SystemPageRules.h"
#include "RequiredJoint.h"

namespace {

constexpr const char* kCross = "\xE2\x9C\x98";

// The number after `head`, past blanks and bold tags, up to the next blank or tag.
std::string NumberAfter(const std::string& text, const std::string& head) {
  const std::size_t at = text.find(head);
  if (at == std::string::npos) return {};
  std::size_t begin = at + head.size();
  while (begin < text.size() && (text[begin] == ' ' || text.compare(begin, 3, "<b>") == 0))
    begin += text[begin] == ' ' ? 1 : 3;
  std::size_t end = begin;
  while (end < text.size() && text[end] != ' ' && text[end] != '<') ++end;
  return text.substr(begin, end - begin);
}

// How often one kind of disagreement was seen, and the first case.
struct Disagreement {
  const char* what;
  int count = 0;
  std::string first = {};
  void Add(const std::string& where, const std::string& detail) {
    if (count++ == 0) first = where + ": " + detail;
  }
};

constexpr const char* kTick = "\xE2\x9C\x94";

// Names of failed checks joined as the list joins them: in order, a name that repeats the
// one before it ("vEd" of the limits, then of the quotient) once.
void AddName(std::vector<std::string>& names, const std::string& name) {
  if (names.empty() || names.back() != name) names.push_back(name);
}
std::string Joined(const std::vector<std::string>& names) {
  if (names.empty()) return "OK";
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : "; ") + n;
  return text;
}

// What one output shows of the element's checks.
struct ShownVerdict {
  std::vector<std::string> failed;  // the failed checks' names, in the verdict's order
  bool unmarked = false;            // a quotient shown without a tick (the element does not fit)
  bool tickWhileNotFitting = false;
  bool Passes() const { return failed.empty() && !unmarked; }
};

// The drawing: "Element does not fit: <name>" at the element, then the quotient lines of
// vEd, hEd and my.Ed (with Ft.Ed after it) with their marks.
ShownVerdict DrawingVerdict(const DrawCJoint& drawing, const std::string& doesNotFit) {
  ShownVerdict v;
  const bool fits = drawing.ElementSection.ElementOK;
  if (!fits) {
    std::string text = drawing.ElementSection.CheckText.Content;
    const std::size_t at = text.find(doesNotFit);
    text = at == std::string::npos ? text : text.substr(at + doesNotFit.size());
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    AddName(v.failed, text);
  }
  const auto& texts = drawing.RightSection.ResultTexts;
  for (const auto& [i, name] :
       {std::pair<int, const char*>{1, "vEd"}, {2, "hEd"}, {4, "my.Ed"}, {4, "Ft.Ed"}}) {
    // The moment's line holds the bars' tension after "; ": each quotient with its own mark.
    std::string line = texts[i].Content;
    if (i == 4) {
      const std::size_t at = line.find(std::string(name) + " / ");
      if (at == std::string::npos) continue;
      line = line.substr(at, line.find("; ", at) == std::string::npos ? std::string::npos : line.find("; ", at) - at);
    }
    // A line without a quotient (no load) fails only where the resistance carries nothing.
    if (line.find(" / ") == std::string::npos) {
      if (line.find(kCross) != std::string::npos) AddName(v.failed, name);
      continue;
    }
    if (line.find(kCross) != std::string::npos) AddName(v.failed, name);
    else if (line.find(kTick) == std::string::npos) v.unmarked = true;
    else if (!fits) v.tickWhileNotFitting = true;
  }
  return v;
}

// The report's verification: its quotient lines of vEd, hEd, my.Ed and Ft.Ed with their marks, and
// the row of an element that does not fit.
ShownVerdict ReportVerdict(const std::string& html, const std::string& doesNotFit) {
  ShownVerdict v;
  const std::size_t fitAt = html.find(doesNotFit);
  if (fitAt != std::string::npos) {
    // the limit, up to the other checks the row names ("; Verification not fulfilled: …")
    const std::size_t begin = fitAt + doesNotFit.size() + 1;
    const std::size_t end = std::min(html.find("</span>", begin), html.find("; ", begin));
    AddName(v.failed, html.substr(begin, end - begin));
  }
  for (const auto& [head, name] : {std::pair<const char*, const char*>{"v<sub>Ed</sub> / v<sub>Rd</sub> = ", "vEd"},
                                   {"h<sub>Ed</sub> / h<sub>Rd</sub> = ", "hEd"},
                                   {"m<sub>y.Ed</sub> / m<sub>y.Rd</sub> = ", "my.Ed"},
                                   {"F<sub>t.Ed</sub> / F<sub>t.Rd</sub> = ", "Ft.Ed"}}) {
    const std::size_t at = html.find(head);
    if (at == std::string::npos) continue;
    const std::size_t result = html.find(" = <b>", at + std::string(head).size() - 3);
    const std::string line = html.substr(at, html.find("</b>", result + 6) - at);
    if (line.find(kCross) != std::string::npos) AddName(v.failed, name);
    else if (line.find(kTick) == std::string::npos) v.unmarked = true;
    else if (fitAt != std::string::npos) v.tickWhileNotFitting = true;
  }
  return v;
}

// What the report's verdict row names, as a reader sees it (markup dropped: F<sub>t.Ed</sub>
// reads Ft.Ed): "OK" where it is fulfilled, else the failed checks joined as the list joins
// them, the heads of an element that does not fit and of the verification left out.
std::string ReportVerdictRow(const std::string& html) {
  const std::string fulfilled = kTick + std::string(" ") + theApp().GetText(340);
  const std::string failed = std::string(kCross) + " ";
  if (html.find(fulfilled) != std::string::npos) return "OK";
  const std::string doesNotFit = theApp().GetText(112) + " ";
  const std::string notFulfilled = theApp().GetText(341) + ": ";
  std::size_t at = html.find(failed + notFulfilled);
  if (at == std::string::npos) at = html.find(failed + doesNotFit);
  if (at == std::string::npos) return "(no verdict row)";
  at += failed.size();
  std::string row = html.substr(at, html.find("</span>", at) - at);
  for (std::size_t tag = row.find('<'); tag != std::string::npos; tag = row.find('<', tag))
    row.erase(tag, row.find('>', tag) + 1 - tag);
  for (const std::string& head : {doesNotFit, notFulfilled})
    if (const std::size_t h = row.find(head); h != std::string::npos) row.erase(h, head.size());
  return row;
}

// Whether printed is u rounded to its decimals, which are at least the report's; a check that
// fails reads above 1.
bool ShowsQuotient(const std::string& printed, double u, int precision, bool passes) {
  const std::size_t point = printed.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
  if (decimals < precision || printed != FormatNumber(u, decimals, false, '.')) return false;
  return passes || std::stod(printed) > 1.0;
}

class ResultsAgree : public DocumentFixture {
protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    LoadShippedData();
  }
};

TEST_F(ResultsAgree, ListDrawingAndReportShowTheJointsResult) {
  std::mt19937 random(20261214);
  const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  const auto pick = [&](std::size_t n) {
    return n > 0 ? std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random) : 0;
  };
  constexpr int kJointsPerSystem = 200;
  Disagreement listName{"the list selects another element"}, listVRd{"the list's vRd"},
      listMark{"a row's mark"}, listFits{"the list and the drawing judge the element"},
      drawingName{"the drawing's element"}, drawingU{"the drawing's vEd / vRd"}, reportU{"the report's vEd / vRd"},
      judgedAlike{"the drawing and the report judge the element"}, clicked{"a clicked row"},
      verdictOK{"a row is OK exactly when every check the drawing and the report show passes"},
      verdictNames{"the failed checks the list, the drawing and the report name"},
      verdictRow{"the failed checks the list and the report's verdict row name"},
      tickNotFitting{"a tick beside an element that does not fit"},
      choicePasses{"an element passing every check is listed but not chosen"},
      bendingOK{"an OK row whose bending check fails (systems d, e, f)"};
  int joints = 0, clicks = 0, momentLines = 0, horizontalLines = 0, clamped = 0, notFitting = 0;
  for (const JointSystemCode system : JointSystemCodes()) {
    auto doc = std::make_unique<CMONTAKDoc>(&host);
    ASSERT_TRUE(doc->OnNewDocument());
    doc->SelectJointSystem(system, SystemSelection::kView);
    CJoint& joint = RequiredJoint(*doc, system);
    auto* drawing = dynamic_cast<DrawCJoint*>(doc->GetJointDrawing(system));
    ASSERT_NE(drawing, nullptr);
    for (int n = 0; n < kJointsPerSystem; ++n, ++joints) {
      // Every value the page shows, typed within its limits (loads where it has none).
      // One value in eight of those with limits typed beyond them, which the page clamps.
      for (int v = 0; v < kPageValueCount; ++v) {
        const PageValue value = static_cast<PageValue>(v);
        if (!HasPageValue(joint, value)) continue;
        double lo = value == kValueVEd ? 0.0 : -100.0, hi = 300.0;
        const bool limited = PageValueLimits(joint, value, lo, hi);
        const double beyond = limited && pick(8) == 0 ? 0.5 * (hi - lo) : 0.0;
        double typed = uniform(lo - beyond, hi + beyond);
        if (typed < lo || typed > hi) ++clamped;
        if (RowOf(value).mm) typed = std::round(typed);
        doc->EditJointValue(value, typed, ReadPageValue(joint, value));
      }
      const ElementTypeList types = GetElementTypeList(system, joint);
      const ElementChoiceInput input =
          GetElementChoiceInput(system, joint, pick(types.keys.size()), pick(GetDiameterEntries().size()),
                                pick(GetSpacingEntries().size()), pick(4) == 0, true);
      const ElementChoiceResult run = doc->ChooseElement(input);
      const std::string where = std::string(FindJointSystem(system)->key.text) + " #" + std::to_string(n) + " " +
                                joint.ElementName;
      const double vRd = joint.GetGoverningResistance(&joint.Element, 1, 0);
      const double u = joint.GetUtilisation(&joint.Element, 1, 0);
      const bool loaded = joint.vz >= 1e-5;
      const bool passes = vRd > 0.0 && UtilisationPasses(u);
      const std::string uText = FormatNumber(u, 4, false, '.');

      // The list: the joint's row selected, with the joint's vRd; each row marked as its check says.
      ASSERT_GE(run.selectedRow, 0) << where;
      const ResultRow& own = run.rows[run.selectedRow];
      if (own.cells[0] != joint.ElementName) listName.Add(where, "the list selects " + own.cells[0]);
      if (own.cells[2] != FormatNumber(vRd, 2, true, '.'))
        listVRd.Add(where, "the list shows" + own.cells[2] + ", the joint " + FormatNumber(vRd, 2, true, '.'));
      if (loaded && own.image == 1 && !passes) listFits.Add(where, "the list marks it fitting at u = " + uText);
      for (const ResultRow& row : run.rows)
        if ((row.image == 1) != (row.cells[1] == "OK") || row.cells[1].find(kCross) != std::string::npos)
          listMark.Add(where, "row " + row.cells[0] + ": image " + std::to_string(row.image) + ", " + row.cells[1]);

      // The drawing and the report: the element, u with their decimals, the same judgement.
      drawing->Build();
      const auto& texts = drawing->RightSection.ResultTexts;
      if (texts[0].Content.find(" " + joint.ElementName) == std::string::npos)
        drawingName.Add(where, "the drawing names " + texts[0].Content);
      if (loaded) {
        // Where the resistance carries nothing there is no quotient: "∞" in both.
        const bool carries = CarriesLoad(vRd);
        const std::string drawn = NumberAfter(texts[1].Content, "vEd / vRd =");
        if (!carries ? drawn != "\xE2\x88\x9E" : !ShowsQuotient(drawn, u, 2, passes))
          drawingU.Add(where, texts[1].Content + " at u = " + uText);
        doc->Report.Buffer.clear();
        doc->Report.WriteVerification();
        const std::string& html = doc->Report.Buffer;
        const std::size_t at = html.find("v<sub>Ed</sub> / v<sub>Rd</sub> = ");
        ASSERT_NE(at, std::string::npos) << where;
        // The line ends with its bold result and mark.
        const std::size_t result = html.find(" = <b>", at);
        ASSERT_NE(result, std::string::npos) << where;
        const std::string line = html.substr(at, html.find("</b>", result) - at);
        const std::string reported = NumberAfter(line.substr(result - at), " = <b>");
        // u with the report's decimals, or more where a check that fails would read 1.00: the
        // printed quotient of a failing check is above 1
        if (!carries ? reported != "&#8734;" : !ShowsQuotient(reported, u, doc->Report.Precision, passes))
          reportU.Add(where, line + " at u = " + uText);
        const bool drawingFails = texts[1].Content.find(kCross) != std::string::npos;
        const bool reportFails = line.find(kCross) != std::string::npos;
        if (drawingFails == passes || reportFails == passes)
          judgedAlike.Add(where, std::string("u = ") + uText + ": the drawing " + (drawingFails ? "fails" : "passes") +
                                     " it, the report " + (reportFails ? "fails" : "passes") + " it");
      }

      // One verdict: the row is "OK" exactly when every check the drawing and the report
      // show passes, and all three name the same failed checks; no tick while the element
      // does not fit; an element that passes every check is chosen when one is listed.
      {
        const std::string doesNotFit = theApp().GetText(112);
        doc->Report.Buffer.clear();
        doc->Report.WriteVerification();
        const ShownVerdict drawn = DrawingVerdict(*drawing, doesNotFit);
        const ShownVerdict reported = ReportVerdict(doc->Report.Buffer, doesNotFit);
        if ((own.image == 1) != drawn.Passes() || (own.image == 1) != reported.Passes() ||
            (own.cells[1] == "OK") != (own.image == 1))
          verdictOK.Add(where, "the row " + own.cells[1] + ", the drawing " + Joined(drawn.failed) +
                                   (drawn.unmarked ? " (unmarked)" : "") + ", the report " + Joined(reported.failed) +
                                   (reported.unmarked ? " (unmarked)" : ""));
        if (own.image == 0 && (own.cells[1] != Joined(drawn.failed) || own.cells[1] != Joined(reported.failed)))
          verdictNames.Add(where, "the row " + own.cells[1] + ", the drawing " + Joined(drawn.failed) +
                                      ", the report " + Joined(reported.failed));
        // the report's verdict row names what the list's row names, in its order
        if (const std::string row = ReportVerdictRow(doc->Report.Buffer); row != own.cells[1])
          verdictRow.Add(where, "the list " + own.cells[1] + ", the report's verdict row " + row);
        const auto& texts = drawing->RightSection.ResultTexts;
        momentLines += texts[4].Content.find(" / ") != std::string::npos;
        horizontalLines += texts[2].Content.find(" / ") != std::string::npos;
        notFitting += !drawing->ElementSection.ElementOK;
        if (own.image == 1 && texts[4].Content.find(kCross) != std::string::npos)
          bendingOK.Add(where, drawing->RightSection.ResultTexts[4].Content);
        if (drawn.tickWhileNotFitting || reported.tickWhileNotFitting)
          tickNotFitting.Add(where, drawing->ElementSection.CheckText.Content);
        if (own.image == 0)
          for (const ResultRow& row : run.rows)
            if (row.image == 1) choicePasses.Add(where, "keeps " + own.cells[0] + " (" + own.cells[1] + "), lists " +
                                                            row.cells[0] + " OK");
      }

      // A click on another row makes its element the joint's: the joint's row then shows
      // what that row showed.
      if (run.rows.size() > 1) {
        int other = pick(run.rows.size() - 1);
        if (other >= run.selectedRow) ++other;
        const ResultRow before = run.rows[other];
        if (TakeListedElement(joint, before.cells[0], input.typeCode)) {
          ++clicks;
          doc->DesignChanged();
          const ElementChoiceResult after = doc->ChooseElement(input);
          const ResultRow& now = after.rows[after.selectedRow];
          if (joint.ElementName == before.cells[0] && now.cells != before.cells)
            clicked.Add(where, "row " + before.cells[0] + " showed " + before.cells[1] + "," + before.cells[2] +
                                   ", after the click " + now.cells[1] + "," + now.cells[2]);
        }
      }
    }
  }
  EXPECT_GT(clicks, joints / 10);
  // Moments in the systems d, e and f, the corbel's hEd, values held to their limits and
  // elements that do not fit all occur often enough to be judged.
  EXPECT_GT(momentLines, 300);
  EXPECT_GT(horizontalLines, 150);
  EXPECT_GT(clamped, joints / 4);
  EXPECT_GT(notFitting, joints / 20);
  for (const Disagreement* d : {&listName, &listVRd, &listMark, &listFits, &drawingName, &drawingU, &reportU,
                                &judgedAlike, &clicked, &verdictOK, &verdictNames, &verdictRow, &tickNotFitting,
                                &choicePasses,
                                &bendingOK})
    EXPECT_EQ(d->count, 0) << d->what << " disagree in " << d->count << " of " << joints << " joints; first "
                           << d->first;
}

// The cases of a joint set up as the page sets it up: each value typed in turn, the element
// chosen again after each as the page chooses it (element type, bar diameter and spacing
// combos as given), then what the list, the drawing and the report show of the element the
// joint keeps.
class ElementVerdictCases : public ResultsAgree {
protected:
protected:
  struct Typed {
    PageValue value;
    double typed;  // as the page takes it: mm for lengths of members, kN/m, kNm/m
  };
  struct Shown {
    std::string element, row, noElement;
    ShownVerdict drawn, reported;
    std::string lines[5];  // the drawing's verification texts 0 to 4
  };

  CMONTAKDoc& Open(JointSystemCode system) {
    doc_ = std::make_unique<CMONTAKDoc>(&host);
    EXPECT_TRUE(doc_->OnNewDocument());
    doc_->SelectJointSystem(system, SystemSelection::kView);
    system_ = system;
    return *doc_;
  }
  CJoint& Joint() { return SelectedJoint(*doc_); }
  ElementChoiceResult Choose(int typeIndex, int dsIndex, int eIndex, bool showAll = false) {
    return doc_->ChooseElement(GetElementChoiceInput(system_, Joint(), typeIndex, dsIndex, eIndex, showAll, true));
  }
  Shown Type(const std::vector<Typed>& values, int typeIndex, int dsIndex, int eIndex) {
    for (const Typed& t : values) {
      doc_->EditJointValue(t.value, t.typed, ReadPageValue(Joint(), t.value));
      Choose(typeIndex, dsIndex, eIndex);
    }
    return Look(Choose(typeIndex, dsIndex, eIndex));
  }
  Shown Look(const ElementChoiceResult& run) {
    Shown shown;
    shown.element = Joint().ElementName;
    shown.row = run.rows.at(run.selectedRow).cells[1];
    shown.noElement = run.noElementText;
    auto* drawing = dynamic_cast<DrawCJoint*>(doc_->GetJointDrawing(system_));
    drawing->Build();
    const std::string doesNotFit = theApp().GetText(112);
    shown.drawn = DrawingVerdict(*drawing, doesNotFit);
    for (int i = 0; i < 5; ++i) shown.lines[i] = drawing->RightSection.ResultTexts[i].Content;
    doc_->Report.Buffer.clear();
    doc_->Report.WriteVerification();
    shown.reported = ReportVerdict(doc_->Report.Buffer, doesNotFit);
    return shown;
  }

  std::unique_ptr<CMONTAKDoc> doc_;
  JointSystemCode system_ = kWWA;
};

// Slab–slab d, vEd = 10 kN/m, my = 8 kNm/m typed (the page makes the hogging moment −8),
// T26 elements with bars Ø8/150, C20/25, B500B. By hand (bending of the element's section):
//   as = 0.008² π/4 / 0.15 = 3.3510e-4 m²/m; fyd.red = 500/1.15 · 0.8 = 347.83 N/mm²;
//   fcd = 0.85 · 20 / 1.5 = 11.333 N/mm²; the lap is long enough (length factor 1), so
//   F = as fyd.red = 0.116557 MN/m; d = B − 0.0125 − ds/2; ω = F / (fcd d);
//   my.Rd = −((1 − (1 − ω)²)/2 · d² · fcd · 1000 − 0.02).
//   T26 085: d = 0.0685, ω = 0.15014, my.Rd = −7.365; my.Ed / my.Rd = 8 / 7.365 = 1.09 > 1
//   T26 110: d = 0.0935, ω = 0.10999, my.Rd = −10.280; my.Ed / my.Rd = 8 / 10.280 = 0.78
// The bars' tension (EN 1992-1-1, 9.2.1.3 (2)): F_M = ω' fcd d with μ = |my| / (d² fcd),
// ω' = 1 − √(1 − 2μ), plus vEd / (z/a_l) with a_l = d (no shear reinforcement), against
// F = 116.557 kN/m; B2 0.18, covers 0.035, each box centred, z = min(d − 0.065 + p3, 0.9 d):
//   T26 085 (p3 0.0475): z = 0.051, z/d = 0.744526; my 8: μ = 0.150436, ω' = 0.163861,
//     F_M = 127.21: (127.21 + 10/0.744526) / 116.557 = 1.21 > 1
//   T26 110 (p3 0.035): z = 0.0635, z/d = 0.679144; my 8: μ = 0.080744, ω' = 0.084297,
//     F_M = 89.33: (89.33 + 10/0.679144) / 116.557 = 0.89
// The catalog is walked from T26 085 on: 085 fails the moment and the tension, 110 passes every check.
TEST_F(ElementVerdictCases, AMomentJointKeepsAnElementWhoseBendingPasses) {
  Open(kSSD);
  const Shown shown = Type({{kValueVEd, 10.0}, {kValueMy, 8.0}}, 0, 0, 1);
  EXPECT_EQ(Joint().my, -8.0);
  EXPECT_EQ(shown.element, "T26 110-08-15");
  EXPECT_EQ(shown.row, "OK");
  EXPECT_EQ(shown.noElement, "");
  EXPECT_EQ(shown.lines[4], "my.Ed / my.Rd = 0.78 \xE2\x89\xA4 1.0 \xE2\x9C\x94; Ft.Ed / Ft.Rd = 0.89 \xE2\x89\xA4 1.0 \xE2\x9C\x94");
  EXPECT_TRUE(shown.drawn.Passes());
  EXPECT_TRUE(shown.reported.Passes());

  // With every candidate listed, T26 085 shows its moment resistance and the checks it fails.
  const ElementChoiceResult all = Choose(0, 0, 1, true);
  bool seen = false;
  for (const ResultRow& row : all.rows) {
    if (row.cells[0] != "T26 085-08-15") continue;
    seen = true;
    EXPECT_EQ(row.image, 0);
    EXPECT_EQ(row.cells[1], "my.Ed; Ft.Ed");
    EXPECT_EQ(row.cells.back(), " -7.36");
  }
  EXPECT_TRUE(seen);
  EXPECT_EQ(Joint().ElementName, "T26 110-08-15");

  // A smaller moment: 5 / 7.365 = 0.68 and, with μ = 0.094023, ω' = 0.098915, F_M = 76.79:
  // (76.79 + 10/0.744526) / 116.557 = 0.77, so the first element of the walk passes again and
  // the choice follows the moment back.
  const Shown smaller = Type({{kValueMy, 5.0}}, 0, 0, 1);
  EXPECT_EQ(smaller.element, "T26 085-08-15");
  EXPECT_EQ(smaller.row, "OK");
  EXPECT_EQ(smaller.lines[4], "my.Ed / my.Rd = 0.68 \xE2\x89\xA4 1.0 \xE2\x9C\x94; Ft.Ed / Ft.Rd = 0.77 \xE2\x89\xA4 1.0 \xE2\x9C\x94");
}

// Wall–wall b, vEd = 150 kN/m, T23 elements Ø8/150, covers 35 mm. Of the E-family boxes
// only the one whose height suits the lap length is tried, 60 mm for Ø8; two rows of boxes
// need B2.min = 2 B + cv2 + cv3 + 0.02 − 0.025 = 0.12 + 0.07 − 0.005 = 185 mm (085: 235 mm).
// B2 typed −50 is held to its smallest value 180 mm: T23 060 does not fit, so no candidate
// passes and the joint chooses its element itself: no catalog element of the type fits, so
// it takes the default element of the type, T23 085-08-15, and every place says that it
// does not fit (B2.min = 235), without a tick beside vEd / vRd. Back at B2 = 250 or 260,
// T23 060 fits again (185 ≤ 250) and passes: the joint's element is not listed, so the
// choice takes T23 060 as a new joint with that B2 does.
TEST_F(ElementVerdictCases, AClampedMemberAndItsReturnChooseAsANewJoint) {
  Open(kWWB);
  const Shown clamped = Type({{kValueVEd, 150.0}, {kValueB2, -50.0}}, 0, 0, 1);
  EXPECT_DOUBLE_EQ(Joint().B2, 0.18);
  EXPECT_EQ(clamped.element, "T23 085-08-15");
  EXPECT_EQ(clamped.row, "B2.min = 235");
  EXPECT_EQ(clamped.noElement, theApp().GetText(144));
  EXPECT_EQ(clamped.drawn.failed, std::vector<std::string>{"B2.min = 235"});
  EXPECT_EQ(clamped.reported.failed, std::vector<std::string>{"B2.min = 235"});
  EXPECT_TRUE(clamped.drawn.unmarked);  // vEd / vRd without a tick
  EXPECT_EQ(clamped.lines[1].find("\xE2\x9C\x94"), std::string::npos) << clamped.lines[1];
  EXPECT_FALSE(clamped.drawn.tickWhileNotFitting);
  EXPECT_FALSE(clamped.reported.tickWhileNotFitting);

  for (const double b2 : {250.0, 260.0}) {
    SCOPED_TRACE(b2);
    const Shown back = Type({{kValueB2, b2}}, 0, 0, 1);
    Open(kWWB);
    const Shown anew = Type({{kValueVEd, 150.0}, {kValueB2, b2}}, 0, 0, 1);
    EXPECT_EQ(back.element, "T23 060-08-15");
    EXPECT_EQ(anew.element, back.element);
    EXPECT_EQ(back.row, "OK");
    EXPECT_EQ(anew.row, back.row);
    // the clamped joint again for the next value
    Open(kWWB);
    Type({{kValueVEd, 150.0}, {kValueB2, -50.0}}, 0, 0, 1);
  }
}

// Wall–wall b with the element anchored in the wall B1 (Perp), standard pieces of 800 mm,
// L = 34.92 m, B1 = 143, B2 = 468, cv1 = 33, cv2 = cv3 = 25 mm, nx typed −169.7 kN/m,
// vEd = 150 kN/m, T19 elements Ø8/150. The page holds nx to the lowest force the element
// takes at that force, nx.Ed.min = −vRd.h(nx), where vRd carries less than vEd. The rows'
// bars take the whole tension (μ nx over w2 − a2, not the share (w2 − a2)/w2 of it), so the
// limit lies above the −134.14 kN/m that the share gave. The element's anchorage h = 170 mm does not fit the wall:
// cv1 + h = 33 + 170 = 203 mm > B1 = 143 mm ("h", the first limit of the full check); so the
// list, the drawing and the report all name "h" first, then the shear force that the element
// does not carry.
TEST_F(ElementVerdictCases, TheListAndTheDrawingNameTheSameFailedChecks) {
  Open(kWWB);
  Joint().Perp = true;
  Joint().SelectElement(0, -1, -1);
  Joint().SetSL800(true);
  doc_->DesignChanged();
  const Shown shown = Type({{kValueLength, 34.92}, {kValueB1, 143}, {kValueB2, 468}, {kValueCv1, 33}, {kValueCv2, 25},
                            {kValueCv3, 25}, {kValueNx, -169.7}, {kValueVEd, 150}},
                           0, 0, 1);
  EXPECT_EQ(shown.element, "T19 060-08-15");
  EXPECT_NEAR(Joint().nx, -Joint().GetAnchorageResistance(&Joint().Element), 0.01);
  EXPECT_GT(Joint().nx, -134.14);
  EXPECT_LT(Joint().nx, 0.0);
  EXPECT_DOUBLE_EQ(Joint().Element.hist, 0.17);
  EXPECT_EQ(shown.row, "h; vEd");
  EXPECT_EQ(Joined(shown.drawn.failed), "h; vEd");
  EXPECT_EQ(Joined(shown.reported.failed), "h; vEd");
  EXPECT_EQ(shown.noElement, theApp().GetText(144));
}

}  // namespace

namespace {

// Wall–wall b at vEd 120 kN/m, nx typed −1000 kN/m on the page (or from the drawing): the
// value is held to the lowest normal force the element it ends with takes at that force, the
// engineer is told that limit once, and the element then fits: the drawing names no
// nx.Ed.min. A value within that limit is taken as typed.
TEST_F(ElementVerdictCases, TheNormalForceLimitToldIsTheOneThatHolds) {
  Open(kWWB);
  const auto combos = [this](const CJoint& joint) {
    return GetElementChoiceInput(kWWB, joint, GetElementTypeList(kWWB, joint).selected,
                                 GetDiameterIndex(joint.Element.ds), GetSpacingIndex(joint.Element.e), false, true);
  };
  doc_->EditJointValue(kValueVEd, 120, ReadPageValue(Joint(), kValueVEd), combos);
  const EditResult held = doc_->EditJointValue(kValueNx, -1000, ReadPageValue(Joint(), kValueNx), combos);
  ASSERT_EQ(held.outcome, EditOutcome::Stored);
  EXPECT_TRUE(held.clamped);
  EXPECT_DOUBLE_EQ(held.shown, Joint().nx);
  // The limit told is the joint's limit now, and the value stored lies on it.
  double lower = 0.0, upper = 0.0;
  ASSERT_TRUE(PageValueLimits(Joint(), kValueNx, lower, upper));
  EXPECT_NEAR(Joint().nx, lower, 1e-9);
  EXPECT_EQ(PageEditNotice(Joint(), kValueNx, -1000, held, false, '.'),
            "nx: " + FormatInterfaceNumber(lower, '.') + " \xE2\x80\xA6 " + FormatInterfaceNumber(upper, '.') +
                " kN/m; -1000 became " + FormatInterfaceNumber(held.shown, '.') + ".");
  // The element takes it: nx.Ed.min at that force is not above it.
  EXPECT_LE(Joint().GetMinNormalForce(&Joint().Element), Joint().nx);
  const Shown shown = Look(Choose(GetElementTypeList(kWWB, Joint()).selected, GetDiameterIndex(Joint().Element.ds),
                                  GetSpacingIndex(Joint().Element.e)));
  EXPECT_EQ(shown.row.find("nx.Ed"), std::string::npos) << shown.row;
  EXPECT_EQ(Joined(shown.drawn.failed).find("nx.Ed"), std::string::npos) << Joined(shown.drawn.failed);
  // A force within the limit told is taken as typed.
  const double within = std::round(lower) + 1.0;
  const EditResult taken = doc_->EditJointValue(kValueNx, within, ReadPageValue(Joint(), kValueNx), combos);
  EXPECT_FALSE(taken.clamped);
  EXPECT_DOUBLE_EQ(Joint().nx, within);
}

}  // namespace

namespace {

// Wall–slab c, B2 = 200 mm, vEd = 30 kN/m, QSR elements designed along a line of points at
// 400 kN/m, and the same line at −400 kN/m. 0.3 vRd,max = 0.3 · 0.75 · 11.333 N/mm² · 1000 ·
// 0.061 m / (1 + 1) = 77.77 kN/m, which 400 kN/m exceeds: no reinforcement carries the line,
// vRd = 0 and the check fails in the list, the drawing and the report alike, for the line and
// its mirror image; the design table says 400.00/77.77 = 5.14 > 1.
TEST_F(ElementVerdictCases, ANegativeLineIsJudgedAsItsMirrorImage) {
  std::string reports[2];
  for (int side = 0; side < 2; ++side) {
    const double value = side == 0 ? 400.0 : -400.0;
    SCOPED_TRACE(value);
    Open(kWSC);
    doc_->EditJointValue(kValueB2, 200, ReadPageValue(Joint(), kValueB2));
    doc_->EditJointValue(kValueVEd, 30, ReadPageValue(Joint(), kValueVEd));
    doc_->EditDesignInputs([value](CJoint* joint, ProjectDesign&) {
      joint->ShearReinfType = kShearReinfQsr;
      joint->ShearLine.Type = Function::kPoints;
      joint->ShearLine.AddPoint(0.0, value);
      joint->ShearLine.AddPoint(1.0, value);
      return true;
    });
    const Shown shown = Look(Choose(0, 0, 1));
    EXPECT_DOUBLE_EQ(Joint().GetGoverningResistance(&Joint().Element, 1, 0), 0.0);
    EXPECT_EQ(shown.row, "vEd");
    EXPECT_EQ(Joined(shown.drawn.failed), "vEd");
    EXPECT_EQ(Joined(shown.reported.failed), "vEd");
    reports[side] = ReadableReport(*doc_);
    EXPECT_NE(reports[side].find("= 400.00/77.77 = 5.14 > 1"), std::string::npos);
    EXPECT_EQ(reports[side].find("-400"), std::string::npos);
  }
  EXPECT_EQ(reports[0], reports[1]);
}

// Wall–slab c, B2 = 300 mm, shear bars along a line through (0, 120), (1, 80), (2, 30) kN/m,
// after vEd = 97.5 kN/m was typed on its page (the line's largest value, 120 kN/m, then is its
// vEd). The joint carries 120 kN/m at the line's start: every
// section of its report gives 120, and the lap of the Ø8/150 bars carries F = as·fyd.red =
// 3.351 cm²/m · 347.83 N/mm² = 116.56 kN/m (EN 1992-1-1, 8.7.3) shifted by a_l. The page takes
// T11 185-08-15, centred: d = 0.3 − 0.0575 − 0.0125 − 0.004 = 0.226, z = min(0.226 − 0.065, 0.9 d)
// = 0.161, k = 1.9407, vRd,c of the design = v_min · d = 0.42318 · 226 = 95.64 kN/m. Without the
// truss (a_l = d) the bars carry z/d · F = 0.161/0.226 · 116.56 = 83.03 kN/m, less than vRd,c: the
// bars are laid where the line exceeds 83.03, up to (120 − 83.03)/40 = 0.924 m; beyond, a_l = d
// with the largest vEd there: z/a_l = min(2, 0.161/0.226 · 120/83.03) = 1.030, vRd.ls = 1.030 ·
// 116.56 = 120.00: 120.000 / 120.000 = 1.00, the joint just passes.
TEST_F(ElementVerdictCases, EverySectionOfTheReportTakesTheJointsLoad) {
  Open(kWSC);
  doc_->EditJointValue(kValueB2, 300, ReadPageValue(Joint(), kValueB2));
  doc_->EditJointValue(kValueVEd, 97.5, ReadPageValue(Joint(), kValueVEd));
  doc_->EditDesignInputs([](CJoint* joint, ProjectDesign&) {
    joint->ShearReinfType = kShearReinfBars;
    joint->ShearLine.Type = Function::kPoints;
    for (const auto& [x, v] : {std::pair{0.0, 120.0}, {1.0, 80.0}, {2.0, 30.0}}) joint->ShearLine.AddPoint(x, v);
    return true;
  });
  const Shown shown = Look(Choose(GetElementTypeList(kWSC, Joint()).selected, GetDiameterIndex(0.008), GetSpacingIndex(0.15)));
  ASSERT_EQ(Joint().Element.ds, 0.008);
  ASSERT_EQ(Joint().Element.e, 0.15);
  EXPECT_DOUBLE_EQ(Joint().GetDesignShearForce(), 120.0);
  EXPECT_EQ(Joined(shown.drawn.failed), "OK");
  EXPECT_EQ(Joined(shown.reported.failed), "OK");
  const std::string report = ReadableReport(*doc_);
  EXPECT_NE(report.find("161.0/226.0\u2022120.00/83.03) = 1.030"), std::string::npos);
  EXPECT_NE(report.find("120.000 / 120.000 = 1.00"), std::string::npos);
  const std::vector<double> loads = ReportedLoads(report);
  EXPECT_EQ(loads.size(), 7u) << report;
  for (double v : loads) EXPECT_DOUBLE_EQ(v, 120.0);
  // The drawing's diagram draws the joint's line: its largest value is the load.
  auto* drawing = dynamic_cast<DrawCJoint*>(doc_->GetJointDrawing(kWSC));
  EXPECT_NE(drawing->VEdMaxText.Content.find("120"), std::string::npos) << drawing->VEdMaxText.Content;
}

// Wall–slab c, B2 = 300 mm, QSR elements along the constant line, vEd = 120 kN/m typed on its
// page; then vEd = 50 kN/m typed for wall–slab e of the same document, and the document
// designed again as opening it does. 120 lies above vRd,c = 0.442719 · 0.176 · 1000 = 77.92
// kN/m (v_min, d = 0.3 − 0.1075 − 0.0125 − 0.004 m, EN 1992-1-1, 6.2.2 (1)): c keeps the
// elements designed for 120, and its report gives 120 in every section; e is designed for 50.
TEST_F(ElementVerdictCases, AValueTypedForAnotherSystemLeavesTheJointsDesign) {
  Open(kWSC);
  doc_->EditJointValue(kValueB2, 300, ReadPageValue(Joint(), kValueB2));
  doc_->EditDesignInputs([](CJoint* joint, ProjectDesign&) {
    joint->ShearReinfType = kShearReinfQsr;
    return true;
  });
  doc_->EditJointValue(kValueVEd, 120, ReadPageValue(Joint(), kValueVEd));
  CJoint& c = Joint();
  ASSERT_TRUE(c.Shear().QsrValid);
  ASSERT_GT(c.Shear().QsrLineCount, 0);
  const std::string elements = c.Shear().GetQSRResultText(c.GetShearFacts(), theDesignContext().InterfaceForm());
  const std::string report = ReadableReport(*doc_);

  doc_->SelectJointSystem(kWSE, SystemSelection::kView);
  system_ = kWSE;
  doc_->EditJointValue(kValueVEd, 50, ReadPageValue(Joint(), kValueVEd));
  EXPECT_DOUBLE_EQ(Joint().GetDesignShearForce(), 50.0);
  doc_->DesignAllJoints();
  doc_->SelectJointSystem(kWSC, SystemSelection::kView);
  system_ = kWSC;
  EXPECT_DOUBLE_EQ(c.GetDesignShearForce(), 120.0);
  EXPECT_EQ(c.Shear().GetQSRResultText(c.GetShearFacts(), theDesignContext().InterfaceForm()), elements);
  EXPECT_EQ(ReadableReport(*doc_), report);
  for (double v : ReportedLoads(report)) EXPECT_DOUBLE_EQ(v, 120.0);
}

// The corbel with the load beyond its front end: ac = 300 > lc = 230 mm, vEd = 20 kN/m. The
// anchorage from the load to the front end is lc − ac + al/2 − cvr = 230 − 300 + 25 − 35 =
// −80 mm, none: vRd = 0. The list, the drawing and the report name the corbel's geometry as
// what fails; the report prints no negative length and no "≤" between failing values.
TEST_F(ElementVerdictCases, ACorbelLoadedBeyondItsEndFailsByItsGeometry) {
  Open(kCOR);
  doc_->EditJointValue(kValueVEd, 20, ReadPageValue(Joint(), kValueVEd));
  const EditResult ac = doc_->EditJointValue(kValueAc, 300, ReadPageValue(Joint(), kValueAc));
  EXPECT_EQ(ac.outcome, EditOutcome::Stored);
  const Shown shown = Look(Choose(0, 0, 3));
  EXPECT_DOUBLE_EQ(Joint().GetAvailableAnchorage(&Joint().Element), 0.0);
  EXPECT_DOUBLE_EQ(Joint().GetGoverningResistance(&Joint().Element, 1, 0), 0.0);
  const std::string geometry = theApp().GetText(262);
  EXPECT_EQ(shown.row.substr(0, geometry.size()), geometry) << shown.row;
  ASSERT_FALSE(shown.drawn.failed.empty());
  EXPECT_EQ(shown.drawn.failed.front(), geometry);
  ASSERT_FALSE(shown.reported.failed.empty());
  EXPECT_EQ(shown.reported.failed.front(), geometry);
  const std::string report = ReadableReport(*doc_);
  const std::string verification = report.substr(report.find(theApp().GetText(67)));
  for (const char* negative : {"=-", "= -", "\xE2\x80\xA2-"}) EXPECT_EQ(verification.find(negative), std::string::npos) << negative;
  EXPECT_NE(verification.find("lb=0.0 mm"), std::string::npos);
  EXPECT_EQ(verification.find("z0 ="), std::string::npos);  // no tie force between failing values
  EXPECT_NE(verification.find("20.000 / 0.000 = &#8734; >"), std::string::npos);
}

// No load and a resistance that carries nothing (wall–wall a under a tension of 400 kN/m
// given as a file could hold it: the terms of vRd.h add up below 0, and no resistance is
// below 0: vRd = 0): the list fails the element ("vEd"), and the drawing's line of the
// resistance carries the cross as the list's row does.
TEST_F(ElementVerdictCases, NoLoadAndNoResistanceIsMarkedInTheDrawing) {
  Open(kWWA);
  doc_->EditDesignInputs([](CJoint* joint, ProjectDesign&) {
    joint->nx = -400.0;
    return true;
  });
  const Shown shown = Look(Choose(0, 0, 1));
  const double vRd = Joint().GetGoverningResistance(&Joint().Element, 1, 0);
  ASSERT_EQ(vRd, 0.0);
  EXPECT_EQ(shown.row, "vEd");
  EXPECT_EQ(shown.lines[1], "vRd = " + FormatNumber(vRd, 2, false, '.') + " kN/m \xE2\x9C\x98  " + theApp().GetText(249));
  EXPECT_EQ(Joined(shown.drawn.failed), "vEd");
}

// Wall–slab c, slab–slab d and the corbel in C60/75: the lap and anchorage lengths that the
// minimums of EN 1992-1-1 raise print the length their factors give and the minimum taken.
// By hand, Ø8, fyd.red = 347.83 N/mm², fbd = 2.25 · 0.7 · fctm(C60/75) / 1.5 = 4.572 N/mm²
// (fctm = 2.12 ln(1 + 68/10) = 4.355): l0 = 8/4 · 347.83/4.572 = 152.2 mm < l0,min =
// max(0.3 · 190.2, 15 · 8, 200) = 200 mm; lbd = 0.7 · 2/3 · 152.2 = 71.0 mm < lb,min =
// max(0.3 · 0.7 · 190.2, 10 · 8) = 80 mm (lb,rqd = 8/4 · 434.78/4.572 = 190.2 mm).
TEST_F(ElementVerdictCases, ALengthAMinimumRaisesMultipliesOut) {
  struct Case {
    const char* name;
    JointSystemCode system;
    const char* length;  // as the line names it
    double computed, taken;  // mm, by hand
  };
  const Case cases[] = {
      {"wall-slab c, lap", kWSC, "l_0", 152.2, 200.0},
      {"wall-slab c, anchorage", kWSC, "l_bd", 71.0, 80.0},
      {"slab-slab d, lap", kSSD, "l_0", 152.2, 200.0},
      {"corbel, anchorage", kCOR, "l_bd", 71.0, 80.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.system);
    doc_->EditMaterial(false, "C60/75", nullptr);
    doc_->EditJointValue(kValueVEd, 30, ReadPageValue(Joint(), kValueVEd));
    doc_->Report.Buffer.clear();
    doc_->Report.WriteVerification();
    std::string text = doc_->Report.Buffer;
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"<sub>", "_"}, {"</sub>", ""}, {"<b>", ""},
                                   {"</b>", ""}, {"\xE2\x80\xA2", "*"}, {"&lt;", "<"}, {" ", ""}})
      for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), to);
    // "l_0=…=1.00*8.00/4*(347.83/4.57)=152.2mm<l_0.min→200.0mm"
    const std::regex line(std::string(c.length) + "=[^=]*=((?:[0-9.]+\\*)*)([0-9.]+)/4\\*\\(([0-9.]+)/([0-9.]+)\\)=" +
                          "([0-9.]+)mm<l_[0b]\\.min\xE2\x86\x92([0-9.]+)mm");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, line)) << text.substr(text.find(c.length), 160);
    double product = std::stod(m[2]) / 4.0 * std::stod(m[3]) / std::stod(m[4]);
    std::string factors = m[1];
    for (std::size_t star = factors.find('*'); star != std::string::npos; star = factors.find('*')) {
      product *= std::stod(factors.substr(0, star));
      factors.erase(0, star + 1);
    }
    // The printed factors (two decimals, 2/3 as 0.67) give the printed length within 1 %.
    EXPECT_NEAR(product, std::stod(m[5]), 0.01 * std::stod(m[5]));
    EXPECT_NEAR(std::stod(m[5]), c.computed, 0.15);
    EXPECT_DOUBLE_EQ(std::stod(m[6]), c.taken);
  }
}

// Slab–slab d, C20/25, no shear reinforcement, B2 400 mm, vEd 120 kN/m, T23 110-14-20
// (Ø14/200) with h 300 mm. By hand (EN 1992-1-1, 8.7.3): as = 0.014² π/4 / 0.2 = 7.6969 cm²/m,
// F = 347.826 · 7.6969e-4 · 1000 = 267.72 kN/m; B2 − cv2 > 0.3 m: poor bond, fbd = 0.7 · 2.32094
// = 1.62466 N/mm²; l0 = 14/4 · 347.826/1.62466 = 749.3 mm (l0,min = max(0.3 · 14/4 ·
// 434.783/1.62466, 15 · 14, 200) = 281.0 mm in that bond). The lap in member 1 has h = 300 mm:
// red = 300/749.3 = 0.4004; it carries the bar force of the tension shifted by a_l = d (stacked
// boxes 30 mm from the faces: d = 320.5 mm, z = min(320.5 − 65 + 30, 0.9 d) = 285.5 mm, z/d =
// 0.8908): vRd.h = 0.8908 · 267.72 · 0.4004 = 95.48 kN/m, below vRd,c. At vEd 120 the element
// passes with its catalog h of 500 mm, which the page takes in place of a failing typed h; at
// vEd 250 kN/m no h of the element carries it (238.48 kN/m with the whole lap), so the joint
// keeps the h typed: vEd / vRd = 250/95.48 = 2.62 > 1. The list, the drawing and the report
// all take that lap and fail the element.
TEST_F(ElementVerdictCases, TheLapInMember1LimitsASlabSlabJoint) {
  Open(kSSD);
  Type({{kValueVEd, 250.0}, {kValueB2, 400.0}}, 0, 3, 2);
  doc_->PickElement(ElementPick::kBars, 0, 3, 2, nullptr);
  Choose(0, 3, 2);
  ASSERT_EQ(Joint().ElementName, "T23 110-14-20");
  doc_->EditElementLength(ElementLength::kAnchorage, 0.3, nullptr);
  const Shown shown = Look(Choose(0, 3, 2));
  ASSERT_EQ(shown.element, "T23 110-14-20");  // no element of the type passes: the joint keeps its own
  ASSERT_DOUBLE_EQ(Joint().Element.hist, 0.3);
  EXPECT_NEAR(Joint().GetGoverningResistance(&Joint().Element, 1, 0), 95.48, 0.005);
  EXPECT_EQ(shown.row, "vEd");
  EXPECT_EQ(Joined(shown.drawn.failed), "vEd");
  EXPECT_EQ(Joined(shown.reported.failed), "vEd");
  EXPECT_NE(shown.lines[1].find("2.62 >"), std::string::npos) << shown.lines[1];
  const ElementChoiceResult run = Choose(0, 3, 2);
  const std::vector<std::string>& cells = run.rows.at(run.selectedRow).cells;
  EXPECT_EQ(cells.at(2), " 95.48");  // the list's vRd
  EXPECT_EQ(cells.at(6), " 95.48");  // and its vRd.h
  std::string report = ReadableReport(*doc_);
  std::erase(report, ' ');
  // member 1 runs over h; in poor bond 0.7 · fbd with the fbd of good bond (2.32)
  for (const char* line : {"l0=1.00•14.00/4•(347.83/(0.7•2.32))=749.3mm", "h=300.0mm", "vRd.h=238.48•0.400=95.48kN/m",
                           "250.000/95.479=2.62>1.0"})
    EXPECT_NE(report.find(line), std::string::npos) << line;
}

// The corbel's concrete lines print bw as the other sections do: 1.0 (m). Bars Ø10 at
// 100 mm carry more than the concrete's vRd,c and vRd,c,min, whose lines the report then
// writes out.
TEST_F(ElementVerdictCases, TheCorbelsConcreteLinesPrintBwAsOneMetre) {
  Open(kCOR);
  doc_->EditJointValue(kValueVEd, 150, ReadPageValue(Joint(), kValueVEd));
  // lc 250 mm: the Ø10 bars reach lb,min = 10 ds = 100 mm beyond the load (250 − 135 + 25 − 35)
  doc_->EditJointValue(kValueLc, 250, ReadPageValue(Joint(), kValueLc));
  doc_->PickElement(ElementPick::kBars, 0, 1, 0, nullptr);
  Choose(0, 1, 0);
  ASSERT_DOUBLE_EQ(Joint().Element.ds, 0.010);
  doc_->Report.Buffer.clear();
  doc_->Report.WriteVerification();
  const std::string& html = doc_->Report.Buffer;
  ASSERT_NE(html.find("v<sub>Rd.c</sub> = </b>["), std::string::npos);
  EXPECT_EQ(html.find("]\xE2\x80\xA2" "1\xE2\x80\xA2"), std::string::npos);
  EXPECT_NE(html.find("]\xE2\x80\xA2" "1.0\xE2\x80\xA2"), std::string::npos);
}

}  // namespace

namespace {

// The tension across the joint and the shear's bar force are one force on the bars (EN 1992-1-1,
// 9.2.1.4 (2), Eq. (9.3): F_E = |vEd|·a_l/z + N_Ed), typed through the page: C30/37, B2 250,
// "Shear bars, designed", vEd 60, bars Ø12/150 picked (the element of the type with its catalog
// h and ls 460), nx −300 typed, which the page holds at nx.Ed.min = −r·F, the tension the bars
// carry alone. The tension takes the cohesion, vRd,c = 0: the bars are laid along the line,
// z/a_l = 2, the shear's share 30. By hand (fyd.red = 347.83, fbd = 3.0413 N/mm²,
// F = 347.83·7.5398 cm²/m = 262.25 kN/m, lb,rqd = 3·347.83/3.0413 = 343.1 mm):
//   c, T11 110-12-15, h 170: lbd = 0.7·2/3·343.1 = 160.1 mm, r = 1: F_E = 30 + 262.25,
//     292.25/262.25 = 1.11
//   d, T26 110-12-15, h 460: the laps r = 1: 1.11;  f, T23 085-12-15, h 460: 1.11
//   e, T11 110-12-15, h 170: lbd = 0.7·343.1 = 240.2 mm, r = 170/240.2 = 0.7078, r·F = 185.63:
//     (30 + 185.63)/185.63 = 1.16
//   e with QSR elements designed, h 120, nx −120 from a file, vEd 150: cot θ = 1.3621 (d 91.5
//     mm), z/a_l = 1.4683; r = 120/240.2 = 0.4996, r·F = 131.03: (150/1.4683 + 120)/131.03 =
//     222.16/131.03 = 1.70
// No element of the kind carries it: the joint keeps its own, and the list, the drawing and the
// report all fail it by the bars' tension, the shear check passing.
TEST_F(ElementVerdictCases, TheTensionAndTheShearFailTheBarsInEveryOutput) {
  struct Case {
    const char* name;
    JointSystemCode system;
    const char* element;
    int kind;
    double vEd, nx;
    bool fromFile;
    double h;  // 0: as picked
    const char* ratio;
  };
  const Case cases[] = {
      {"c", kWSC, "T11 110-12-15", kShearReinfBars, 60.0, -300.0, false, 0.0, "1.11"},
      {"d", kSSD, "T26 110-12-15", kShearReinfBars, 60.0, -300.0, false, 0.0, "1.11"},
      {"e", kWSE, "T11 110-12-15", kShearReinfBars, 60.0, -300.0, false, 0.0, "1.16"},
      {"f", kSSF, "T23 085-12-15", kShearReinfBars, 60.0, -300.0, false, 0.0, "1.11"},
      {"e, QSR", kWSE, "T11 110-12-15", kShearReinfQsr, 150.0, -120.0, true, 0.12, "1.70"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Open(k.system);
    doc_->EditMaterial(false, "C30/37", nullptr);
    doc_->EditJointValue(kValueB2, 250, ReadPageValue(Joint(), kValueB2));
    doc_->EditDesignInputs([&](CJoint* joint, ProjectDesign&) {
      joint->ShearReinfType = k.kind;
      return true;
    });
    doc_->EditJointValue(kValueVEd, k.vEd, ReadPageValue(Joint(), kValueVEd));
    const ElementTypeList types = GetElementTypeList(k.system, Joint());
    int type = -1;
    for (std::size_t i = 0; i < types.keys.size(); ++i)
      if (std::string(k.element).rfind(types.keys[i], 0) == 0) type = static_cast<int>(i);
    ASSERT_GE(type, 0);
    const int ds = GetDiameterIndex(0.012), e = GetSpacingIndex(0.15);
    const auto chooser = [&](const CJoint& joint) { return GetElementChoiceInput(k.system, joint, type, ds, e, false, true); };
    doc_->PickElement(ElementPick::kBars, type, ds, e, chooser);
    if (k.h > 0.0) doc_->EditElementLength(ElementLength::kAnchorage, k.h, chooser);
    if (k.fromFile)
      doc_->EditDesignInputs([&](CJoint* joint, ProjectDesign&) {
        joint->nx = k.nx;
        return true;
      });
    else
      doc_->EditJointValue(kValueNx, k.nx, ReadPageValue(Joint(), kValueNx), chooser);
    const Shown shown = Look(Choose(type, ds, e));
    ASSERT_EQ(shown.element, k.element);
    const Montak& element = Joint().Element;
    // the tension held at the bars' own, −r·F (less the page's margin), or the file's
    const std::optional<BarTensionTerms> t = Joint().GetBarTension(&element);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(Joint().nx, k.fromFile ? k.nx : -t->Resistance() + 0.001, 1e-6);
    EXPECT_EQ(shown.row, "Ft.Ed");
    EXPECT_EQ(Joined(shown.drawn.failed), "Ft.Ed");
    EXPECT_EQ(Joined(shown.reported.failed), "Ft.Ed");
    EXPECT_NE(shown.lines[1].find("\xE2\x9C\x94"), std::string::npos) << shown.lines[1];
    EXPECT_NE(shown.lines[4].find(std::string("Ft.Ed / Ft.Rd = ") + k.ratio + " >"), std::string::npos) << shown.lines[4];
    // the report prints the one force with its terms beside r·F
    const std::string report = ReadableReport(*doc_);
    EXPECT_NE(report.find("Ft.Ed = vEd/(z/al)-nx.Ed = "), std::string::npos) << report;
    EXPECT_NE(report.find(std::string(" = ") + k.ratio + " >"), std::string::npos);
  }
}

}  // namespace

namespace {

// No load and a resistance that carries nothing: the element fits nowhere, whatever the load
// (its limits fail first by "vEd"), and the result list, the page's text under it, the
// drawing and the report's verdict row say so alike, each with the cross.
//  - Wall–slab c, L 22.34 m, B1 124, B2 117, cv1 64, cv2 80, cv3 70 mm, vEd 0: cv2 + cv3 =
//    150 mm > B2 = 117 mm leaves the bars no depth, vRd = 0.
//  - Wall–wall a under a tension that leaves vRd between 0.0001 and 0.0005 kN/m (found by
//    halving, from nx = 0 with vRd > 0 and −2000 kN/m with vRd = 0), as a file could hold it:
//    it prints as 0.00 and carries nothing. The drawing crossed it while the list and the
//    report passed the resistance and named the normal force's limit alone.
TEST_F(ElementVerdictCases, NoLoadAndNoResistanceIsOneVerdictOnEveryRoad) {
  struct Case {
    const char* name;
    JointSystemCode system;
    std::function<void()> setUp;
  };
  const auto tension = [this] {
    const auto resistanceAt = [this](double nx) {
      doc_->EditDesignInputs([nx](CJoint* joint, ProjectDesign&) {
        joint->nx = nx;
        return true;
      });
      return Joint().GetGoverningResistance(&Joint().Element, 1, 0);
    };
    double carries = 0.0, none = -2000.0;
    ASSERT_GT(resistanceAt(carries), 1.0);
    ASSERT_EQ(resistanceAt(none), 0.0);
    for (int step = 0; step < 80; ++step) {
      const double nx = 0.5 * (carries + none);
      const double vRd = resistanceAt(nx);
      if (vRd >= 0.0002 && vRd <= 0.0004) return;
      (vRd < 0.0002 ? none : carries) = nx;
    }
    FAIL() << "no tension leaves vRd between 0.0002 and 0.0004 kN/m";
  };
  const Case cases[] = {
      {"wall-slab c, covers deeper than the slab", kWSC,
       [this] {
         Type({{kValueLength, 22.34}, {kValueB1, 124}, {kValueB2, 117}, {kValueCv1, 64}, {kValueCv2, 80},
               {kValueCv3, 70}, {kValueVEd, 0}},
              GetElementTypeList(kWSC, Joint()).selected, 0, 1);
         EXPECT_DOUBLE_EQ(Joint().B2, 0.117);
         EXPECT_DOUBLE_EQ(Joint().cv2 + Joint().cv3, 0.15);
         EXPECT_EQ(Joint().ElementName, "T11 085-08-15");
       }},
      {"wall-wall a, a resistance that prints as 0.00", kWWA, tension},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.system);
    c.setUp();
    const double vRd = Joint().GetGoverningResistance(&Joint().Element, 1, 0);
    ASSERT_LT(vRd, 0.0005);
    ASSERT_LT(Joint().GetDesignShearForce(), 1e-5);
    const Shown shown = Look(Choose(GetElementTypeList(c.system, Joint()).selected, GetDiameterIndex(Joint().Element.ds),
                                    GetSpacingIndex(Joint().Element.e)));
    EXPECT_EQ(shown.row, "vEd");
    EXPECT_EQ(shown.noElement, theApp().GetText(144));
    EXPECT_EQ(Joined(shown.drawn.failed), "vEd");
    EXPECT_EQ(shown.lines[1], "vRd = 0.00 kN/m \xE2\x9C\x98  " + theApp().GetText(249));
    EXPECT_EQ(Joined(shown.reported.failed), "vEd");
    EXPECT_EQ(ReportVerdictRow(doc_->Report.Buffer), "vEd");
  }
}

}  // namespace
