// The document file writer: the whole file is built as text and written in one piece.
#include <typeinfo>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "document/DocumentFormat.h"
#include "document/MONTAKDoc.h"
#include "drawing/DrawArc.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DrawPoint.h"
#include "drawing/DrawPolyLine.h"
#include "drawing/DrawUserTxt.h"

namespace {

void EmptyLines(TextWriter& out, int n) {
  for (int i = 0; i < n; ++i) out << "\r\n";
}

// The section name and its key lines.
void SectionHead(TextWriter& out, docfile::Section section) {
  const docfile::SectionFrame& frame = docfile::FrameOf(section);
  out << frame.name << "\r\n";
  for (const std::string& key : frame.keyLines) out << key << "\r\n";
}

// The count of the entries 1 … f − 1 before the first application entry f (−1 when none
// has the flag), then their records: the default entry and the application entries are
// made anew by every document.
template <class T>
void WriteUserEntries(TextWriter& out, const ObjectVector<T>& list, int firstApplication) {
  out << firstApplication - 1 << "\r\n";
  for (int i = 1; i < firstApplication; ++i) list[i].WriteText(out);
}

// The count of the drawing objects of exactly the class T, then their records.
template <class T>
void WriteEntitySection(TextWriter& out, docfile::Section section, const ObjectPtrVector<DrawObj>& drawings) {
  SectionHead(out, section);
  int count = 0;
  for (const DrawObj* obj : drawings)
    if (obj && typeid(*obj) == typeid(T)) ++count;
  out << count << "\r\n";
  for (DrawObj* obj : drawings)
    if (obj && typeid(*obj) == typeid(T)) obj->WriteText(out);
}

}  // namespace

void CMONTAKDoc::WriteDrawingEntities(TextWriter& out) {
  using namespace docfile;
  EmptyLines(out, 1);
  WriteEntitySection<DrawPoint>(out, kPoints, Drawings);
  EmptyLines(out, 2);
  WriteEntitySection<DrawLine>(out, kLines, Drawings);
  EmptyLines(out, 2);
  WriteEntitySection<DrawPolyLine>(out, kPolyLines, Drawings);
  EmptyLines(out, 2);
  WriteEntitySection<DrawLinearDimension>(out, kLinearDimensions, Drawings);
  EmptyLines(out, 2);
  WriteEntitySection<DrawUserTxt>(out, kText, Drawings);
  EmptyLines(out, 2);
  WriteEntitySection<DrawArc>(out, kArcs, Drawings);
  EmptyLines(out, 1);
}

std::string CMONTAKDoc::BuildDocText(const ImportView* viewRecord) {
  using namespace docfile;
  CMONTAKApp& app = theApp();
  TextWriter out;
  // Room for the joints and settings and for a record of some 150 characters per drawing
  // object, so that the text of a large drawing is not moved as it grows.
  out.Text().reserve(16384 + 192 * static_cast<std::size_t>(Drawings.GetCount()));
  out << kHeaderLine << "\r\n" << std::string(kRuleLength, '-') << "\r\n";
  EmptyLines(out, 1);
  SectionHead(out, kVersion);
  out << FormatFixed(app.Settings.GetVersion(), 3) << "\r\n";

  EmptyLines(out, 1);
  SectionHead(out, kDoc);
  StoredLower.WriteText(out);
  StoredUpper.WriteText(out);
  AttributeTemplate.WriteText(out);
  out << ' ' << PlusTxtHeight << ' ' << PlusTxtColor << ' ' << "  " << (CurrentRcs.empty() ? "null" : CurrentRcs)
      << "\r\n";

  EmptyLines(out, 1);
  SectionHead(out, kGrid);
  DrawingGrid.WriteText(out);

  EmptyLines(out, 1);
  SectionHead(out, kViews);
  out << 1 << "\r\n";
  (viewRecord ? *viewRecord : ImportView()).WriteText(out);
  out << "\r\n";

  EmptyLines(out, 2);
  SectionHead(out, kLayers);
  WriteUserEntries(out, Layers, GetFirstApplicationLayer());

  EmptyLines(out, 1);
  SectionHead(out, kTextStyles);
  WriteUserEntries(out, TextStyles, GetFirstApplicationTextStyle());

  EmptyLines(out, 1);
  SectionHead(out, kRcss);
  out << RcsList.GetCount() << "\r\n";
  for (const RCS& rcs : RcsList) rcs.WriteText(out);  // each ends its line

  WriteDrawingEntities(out);

  EmptyLines(out, 1);
  SectionHead(out, kPageSettings);
  Layout.WriteText(out);

  EmptyLines(out, 2);
  SectionHead(out, docfile::kJointSystems);
  out << Project.ConcreteName << ' ' << Project.SteelName << ' ' << SelJoint << ' ' << Project.DesignOneElement
      << ' ' << Project.DesignAllElements << "\r\n";
  out << Joints.GetCount() << "\r\n";
  for (const CJoint* joint : Joints) {
    joint->WriteText(out);
    out << "\r\n";
  }

  EmptyLines(out, 2);
  SectionHead(out, kShearFunction);
  Project.ShearFunction.WriteText(out, 0);

  const CJoint* selected = GetSelJoint();
  EmptyLines(out, 2);
  SectionHead(out, kSelMontak);
  if (selected) selected->Element.WriteText(out);

  // Every joint's element, after its system code; the selected one stands in [SELMONTAK] too.
  EmptyLines(out, 2);
  SectionHead(out, kJointElements);
  out << Joints.GetCount() << "\r\n";
  for (const CJoint* joint : Joints) {
    out << joint->GetType() << ' ';
    joint->Element.WriteText(out);
  }

  EmptyLines(out, 2);
  Project.QsrOptions.WriteText(out, selected ? selected->SeldA : 0.0);  // with its name and key line

  EmptyLines(out, 2);
  SectionHead(out, kProtocol);
  Report.WriteSettings(out);
  EmptyLines(out, 2);
  return std::move(out.Text());
}

bool CMONTAKDoc::WriteDocFile(const std::string& path, const ImportView* viewRecord) {
  TextWriter out;
  out.Text() = BuildDocText(viewRecord);
  std::string error;
  if (!out.Save(path, false, &error)) {
    ShowWarning("The document was not saved:\n" + path + "\n" + error);
    return false;
  }
  return true;
}
