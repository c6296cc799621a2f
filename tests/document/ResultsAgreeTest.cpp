// One joint, one truth: for joints drawn at random within what the input page accepts and
// designed through the document as the page designs them, the result list, the drawing's
// verification text and the report's verification line show the same element, resistance
// and utilisation as the joint; every row of the list is marked as its numbers say, with
// the one limit every verification uses; and a row shows, before it is clicked, what the
// joint shows after it has taken the row's element.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "DocumentFixture.h"
#include "base/NumberFormat.h"
#include "jointdrawing/DrawCJoint.h"
#include "model/Joint.h"
#include "model/JointFormulas.h"
#include "model/JointSystems.h"
#include "pages/ElementChoice.h"
#include "pages/SystemPageRules.h"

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
      judgedAlike{"the drawing and the report judge the element"}, clicked{"a clicked row"};
  int joints = 0, clicks = 0;
  for (int system = 0; system < kSystemCount; ++system) {
    auto doc = std::make_unique<CMONTAKDoc>(&host);
    ASSERT_TRUE(doc->OnNewDocument());
    doc->SetSelJoint(system);
    CJoint& joint = *doc->GetJoint(system);
    auto* drawing = dynamic_cast<DrawCJoint*>(doc->Drawings[system]);
    ASSERT_NE(drawing, nullptr);
    for (int n = 0; n < kJointsPerSystem; ++n, ++joints) {
      // Every value the page shows, typed within its limits (loads where it has none).
      for (int v = 0; v < kPageValueCount; ++v) {
        const PageValue value = static_cast<PageValue>(v);
        if (!HasPageValue(joint, value)) continue;
        double lo = value == kValueVEd ? 0.0 : -100.0, hi = 300.0;
        PageValueLimits(joint, value, lo, hi);
        double typed = uniform(lo, hi);
        if (RowOf(value).mm) typed = std::round(typed);
        doc->EditJointValue(value, typed, ReadPageValue(joint, value));
      }
      const ElementTypeList types = GetElementTypeList(system, joint);
      const ElementChoiceInput input =
          GetElementChoiceInput(system, joint, pick(types.keys.size()), pick(GetDiameterEntries().size()),
                                pick(GetSpacingEntries().size()), pick(4) == 0, true);
      const ElementChoiceResult run = doc->ChooseElement(input);
      const std::string where = std::string(JointSystemAt(system)->key) + " #" + std::to_string(n) + " " +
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
        if (NumberAfter(texts[1].Content, "vEd / vRd =") != (carries ? FormatNumber(u, 2, false, '.') : "\xE2\x88\x9E"))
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
        if (reported != (carries ? FormatNumber(u, doc->Report.Precision, false, '.') : "&#8734;"))
          reportU.Add(where, line + " at u = " + uText);
        const bool drawingFails = texts[1].Content.find(kCross) != std::string::npos;
        const bool reportFails = line.find(kCross) != std::string::npos;
        if (drawingFails == passes || reportFails == passes)
          judgedAlike.Add(where, std::string("u = ") + uText + ": the drawing " + (drawingFails ? "fails" : "passes") +
                                     " it, the report " + (reportFails ? "fails" : "passes") + " it");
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
  for (const Disagreement* d : {&listName, &listVRd, &listMark, &listFits, &drawingName, &drawingU, &reportU,
                                &judgedAlike, &clicked})
    EXPECT_EQ(d->count, 0) << d->what << " disagree in " << d->count << " of " << joints << " joints; first "
                           << d->first;
}

}  // namespace
