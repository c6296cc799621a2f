// One joint, one truth: for joints drawn at random within what the input page accepts and
// designed through the document as the page designs them, the result list, the drawing's
// verification text and the report's verification line show the same element, resistance
// and utilisation as the joint, and every row of the list is marked as its numbers say.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "DocumentFixture.h"
#include "base/NumberFormat.h"
#include "jointdrawing/DrawCJoint.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "pages/ElementChoice.h"
#include "pages/SystemPageRules.h"

namespace {

// The text after `head` up to the next blank or tag.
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

class ResultsAgree : public DocumentFixture {
protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    LoadShippedData();
  }
};

struct Disagreement {
  int count = 0;
  std::string first;
  void Add(const std::string& what) {
    if (count++ == 0) first = what;
  }
};

TEST_F(ResultsAgree, ListDrawingAndReportShowTheJointsResult) {
  std::mt19937 random(20261214);
  auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  auto pick = [&](int n) { return n > 0 ? std::uniform_int_distribution<int>(0, n - 1)(random) : 0; };
  constexpr int kJointsPerSystem = 200;
  Disagreement listName, listVRd, drawingName, drawingU, reportU, rowMarks, failedAlike;
  int designed = 0, drawnLines = 0, reportLines = 0;
  for (int system = 0; system < kSystemCount; ++system) {
    auto doc = std::make_unique<CMONTAKDoc>(&host);
    ASSERT_TRUE(doc->OnNewDocument());
    doc->SetSelJoint(system);
    for (int n = 0; n < kJointsPerSystem; ++n) {
      CJoint& joint = *doc->GetJoint(system);
      for (int v = 0; v < kPageValueCount; ++v) {
        const PageValue value = static_cast<PageValue>(v);
        if (!HasPageValue(joint, value)) continue;
        double lo = 0.0, hi = 0.0;
        if (!PageValueLimits(joint, value, lo, hi)) {
          lo = value == kValueVEd ? 0.0 : -100.0;
          hi = 300.0;
        }
        double typed = uniform(lo, hi);
        if (RowOf(value).mm) typed = std::round(typed);
        doc->EditJointValue(value, typed, ReadPageValue(joint, value));
      }
      const ElementTypeList types = GetElementTypeList(system, joint);
      const bool showAll = pick(4) == 0;
      const ElementChoiceResult run = doc->ChooseElement(GetElementChoiceInput(
          system, joint, pick(static_cast<int>(types.keys.size())), pick(static_cast<int>(GetDiameterEntries().size())),
          pick(static_cast<int>(GetSpacingEntries().size())), showAll, true));
      ++designed;
      const std::string where = std::string(JointSystemAt(system)->key) + " #" + std::to_string(n) + " " +
                                joint.ElementName;
      const double vRd = joint.GetGoverningResistance(&joint.Element, 1, 0);
      const double u = joint.GetUtilisation(&joint.Element, 1, 0);
      const bool loaded = joint.vz >= 1e-5;
      const bool passes = vRd > 0.0 && u < 1.0001;

      if (run.selectedRow >= 0) {
        const ResultRow& row = run.rows[run.selectedRow];
        if (row.cells[0] != joint.ElementName) listName.Add(where + ": list selects " + row.cells[0]);
        if (row.cells[2] != FormatNumber(vRd, 2, true, '.'))
          listVRd.Add(where + ": list vRd " + row.cells[2] + ", joint " + FormatNumber(vRd, 2, true, '.'));
      }
      for (const ResultRow& row : run.rows) {
        const bool markedPassing = row.image == 1 && row.cells[1] == "OK";
        const bool markedFailing = row.image == 0 || row.cells[1] != "OK";
        if (markedPassing == markedFailing || (row.cells[1].find("\xE2\x9C\x98") != std::string::npos && row.image == 1))
          rowMarks.Add(where + ": row " + row.cells[0] + " image " + std::to_string(row.image) + " text " + row.cells[1]);
      }

      auto* drawing = dynamic_cast<DrawCJoint*>(doc->Drawings[system]);
      ASSERT_NE(drawing, nullptr);
      drawing->Build();
      const auto& texts = drawing->RightSection.ResultTexts;
      if (texts[0].Content.find(" " + joint.ElementName) == std::string::npos)
        drawingName.Add(where + ": drawing " + texts[0].Content);
      if (loaded) {
        ++drawnLines;
        const std::string drawn = NumberAfter(texts[1].Content, "vEd / vRd =");
        if (drawn != FormatNumber(u, 2, false, '.'))
          drawingU.Add(where + ": drawing " + texts[1].Content + ", joint u " + FormatNumber(u, 4, false, '.'));
        const bool drawnFailed = texts[1].Content.find("\xE2\x9C\x98") != std::string::npos;
        doc->Report.Buffer.clear();
        doc->Report.WriteVerification();
        const std::string& html = doc->Report.Buffer;
        const std::size_t line = html.find("v<sub>Ed</sub> / v<sub>Rd</sub> = ");
        if (line != std::string::npos) {
          ++reportLines;
          const std::string part = html.substr(line, 400);
          const std::size_t eq = part.find(" = <b>");
          const std::string reported = eq == std::string::npos ? "" : NumberAfter(part.substr(eq), " = <b>");
          if (reported != FormatNumber(u, doc->Report.Precision, false, '.'))
            reportU.Add(where + ": report " + part.substr(0, 160) + ", joint u " + FormatNumber(u, 4, false, '.'));
          const bool reportFailed = part.substr(0, part.find("</td>")).find("\xE2\x9C\x98") != std::string::npos;
          if (drawnFailed != !passes || reportFailed != !passes)
            failedAlike.Add(where + ": u " + FormatNumber(u, 4, false, '.') + " vRd " + FormatNumber(vRd, 3, false, '.') +
                            " drawing " + (drawnFailed ? "fails" : "passes") + ", report " +
                            (reportFailed ? "fails" : "passes"));
        }
      }
    }
  }
  const std::pair<const char*, const Disagreement*> checks[] = {
      {"list selects another element", &listName}, {"list vRd", &listVRd},   {"drawing element", &drawingName},
      {"drawing u", &drawingU},                    {"report u", &reportU},   {"row marks", &rowMarks},
      {"failed alike", &failedAlike}};
  std::printf("%d joints, %d drawn verification lines, %d report lines\n", designed, drawnLines, reportLines);
  for (const auto& [name, d] : checks)
    EXPECT_EQ(d->count, 0) << name << " in " << d->count << " of " << designed << " joints; first: " << d->first;
}

}  // namespace
