// The document file writer: the file's text is written in order, encoded and saved as it is
// made (SaveWrittenText).
#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "document/DocumentFormat.h"
#include "document/JointShearLines.h"
#include "document/MONTAKDoc.h"
#include "drawing/DrawArc.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DrawPoint.h"
#include "drawing/DrawPolyLine.h"
#include "drawing/DrawUserTxt.h"
#include "model/JointRecord.h"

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

}  // namespace

void CMONTAKDoc::WriteDrawingEntities(TextWriter& out) {
  using namespace docfile;
  // Each section holds the objects of exactly its class, in the order of the list: its
  // count, then their records. The list is sorted into the sections in one pass.
  static const std::array<std::pair<Section, const std::type_info*>, 6> kSections = {{
      {kPoints, &typeid(DrawPoint)},
      {kLines, &typeid(DrawLine)},
      {kPolyLines, &typeid(DrawPolyLine)},
      {kLinearDimensions, &typeid(DrawLinearDimension)},
      {kText, &typeid(DrawUserTxt)},
      {kArcs, &typeid(DrawArc)},
  }};
  // Objects of a class mostly follow each other: the section of the one before is tried first.
  std::array<std::vector<DrawObj*>, kSections.size()> stored;
  std::size_t last = 0;
  for (DrawObj* obj : drawings_) {
    if (!obj) continue;
    const std::type_info& type = typeid(*obj);
    if (type != *kSections[last].second) {
      std::size_t k = 0;
      while (k < kSections.size() && type != *kSections[k].second) ++k;
      if (k == kSections.size()) continue;
      last = k;
    }
    stored[last].push_back(obj);
  }
  EmptyLines(out, 1);
  for (std::size_t k = 0; k < kSections.size(); ++k) {
    SectionHead(out, kSections[k].first);
    out << static_cast<int>(stored[k].size()) << "\r\n";
    for (DrawObj* obj : stored[k]) obj->WriteText(out);
    EmptyLines(out, k + 1 < kSections.size() ? 2 : 1);
  }
}

std::string CMONTAKDoc::BuildDocText(const ImportView* viewRecord) {
  TextWriter out;
  // Room for the joints and settings and for a record of some 150 characters per drawing
  // object, so that the text of a large drawing is not moved as it grows.
  out.Text().reserve(16384 + 192 * static_cast<std::size_t>(drawings_.GetCount()));
  WriteDocText(out, viewRecord);
  return std::move(out.Text());
}

void CMONTAKDoc::WriteDocText(TextWriter& out, const ImportView* viewRecord) {
  using namespace docfile;
  CMONTAKApp& app = theApp();
  // Every drawing object names its layer and text style: found through an index.
  const NamesIndexed names(*this);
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
  out << Project.ConcreteName << ' ' << Project.SteelName << ' ' << SystemFileKey().FileSelectionOf(selected_) << ' ' << Project.DesignOneElement
      << ' ' << Project.DesignAllElements << "\r\n";
  out << joints_.GetCount() << "\r\n";
  for (const CJoint* joint : joints_) {
    WriteJointRecord(*joint, out);
    out << "\r\n";
  }

  // The file's one line, and after the joints' elements the lines of the joints it does not
  // give back.
  const CJoint* selected = GetSelJoint();
  const std::vector<const CJoint*> joints(joints_.begin(), joints_.end());
  const Function* line = FileLineOf(selected, joints);
  const Function fileLine = line ? *line : Function();
  EmptyLines(out, 2);
  SectionHead(out, kShearFunction);
  fileLine.WriteText(out, 0);

  EmptyLines(out, 2);
  SectionHead(out, kSelMontak);
  if (selected) selected->Element.WriteText(out);

  // Every joint's element, after its system code; the selected one stands in [SELMONTAK] too.
  EmptyLines(out, 2);
  SectionHead(out, kJointElements);
  out << joints_.GetCount() << "\r\n";
  for (const CJoint* joint : joints_) {
    out << SystemFileKey().FileNumberOf(joint->GetType()) << ' ';
    joint->Element.WriteText(out);
  }

  const std::vector<const CJoint*> ownLines = JointsWithOwnLines(fileLine, joints);
  if (!ownLines.empty()) {
    EmptyLines(out, 2);
    SectionHead(out, kJointShearFunctions);
    out << static_cast<int>(ownLines.size()) << "\r\n";
    for (const CJoint* joint : ownLines) {
      out << SystemFileKey().FileNumberOf(joint->GetType()) << "\r\n";
      JointLineToWrite(*joint).WriteText(out, 0);
    }
  }

  EmptyLines(out, 2);
  Project.QsrOptions.WriteText(out, selected ? selected->Shear().GetSeldA() : 0.0);  // with its name and key line

  EmptyLines(out, 2);
  SectionHead(out, kProtocol);
  Report.WriteSettings(out);
  EmptyLines(out, 2);
}

bool CMONTAKDoc::WriteDocFile(const std::string& path, const ImportView* viewRecord, const FileOwnership* ownership) {
  std::string error;
  try {
    // Written as it is made: the file's text is never held whole.
    if (SaveWrittenText(path, [&](TextWriter& out) { WriteDocText(out, viewRecord); }, &error, ownership)) return true;
  } catch (const std::bad_alloc&) {
    // Out of memory while the text is made: the save ends here, the file on disk as it was.
    error = std::strerror(ENOMEM);
  }
  ShowWarning((theApp().GuiLanguage == kLanguageEnglish ? "The document was not saved:\n"
                                                        : "Das Dokument wurde nicht gespeichert:\n") +
              path + "\n" + error);
  return false;
}
