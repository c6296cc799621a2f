// The report assembly, the data sections (drawings, input data, material data, element
// table) and the overview page of several documents.
#include <cmath>
#include <string>
#include <string_view>

#include "app/MONTAK.h"
#include "base/NumberFormat.h"
#include "base/TextHelpers.h"
#include "model/Joint.h"
#include "model/JointCOR.h"
#include "model/JointSystems.h"
#include "model/Material.h"
#include "model/Montak.h"
#include "inputrules/SystemPageRules.h"
#include "report/CheckWriters.h"
#include "report/HtmlConstants.h"
#include "report/Protocol.h"
#include "report/ReportRows.h"
#include "report/ReportStream.h"

using namespace html;

namespace {

// The shear reinforcement of the input data, both forms: " asw = …" (given) or " asw ≥ …"
// (required), then where bars or QSR elements are laid the asw laid ("a_sw.prov = …"),
// which the check section's v_Rd.asw takes. Without a lever arm the member takes none;
// above the maximum shear resistance no reinforcement carries the load: no area to name.
void WriteAswInput(ReportStream& s, const CJoint& j, const Montak& el) {
  const ReportContext& c = s.Context();
  const bool given = j.ShearReinfType == kShearReinfGivenAsw || j.ShearReinfType == kShearReinfForMaxResistance;
  const double asw = j.GetRequiredAsw(&el, nullptr, false);
  s << " asw";
  if (!(j.GetLeverArm(&el) > 0.0)) {
    s << ": z \u2264 0: " << c.Text(kTextShearGeometryFails) << "; ";
    return;
  }
  if (asw == kAswAboveMaxResistance) {
    s << ": v<sub>Ed</sub> > 0.3\u2022v<sub>Rd.max</sub>; ";
    return;
  }
  s << (given ? " = " : " \u2265 ");
  s.Num(asw * 10000.0) << " cm\u00B2/m; ";
  if (j.UsesShearFunction() && ShearReinforcementDesigned(j) && j.GetLaidAsw() > 0.0) {
    s << "a<sub>sw." << c.Text(133) << "</sub> = ";
    s.Num(j.GetLaidAsw() * 10000.0) << " cm\u00B2/m; ";
  }
}

constexpr std::size_t kBufferReserve = 131072;

// The corbel's element eccentricity p3 − p2 in its height, by its name (hc is another value).
constexpr unsigned kTextElementEccentricity = 290;

// Whole millimetres of a length in m.
long long Mm(double metres) { return MetresToMillimetres(metres); }

// Name of the joint system in the report (its report name text).
std::string SystemName(const ReportContext& c, JointSystemCode system) {
  const auto row = FindJointSystem(system);
  return row ? c.Text(row->reportNameText) : kNbsp;
}

bool HasB1(JointSystemCode system) {
  const auto row = FindJointSystem(system);
  return !(row && row->IsSlabSlab());
}

// Image tag of a report drawing: width and height as integers.
void WriteImageTag(ReportStream& s, const std::string& path, int width, int height) {
  s << "<img src=\"" << PercentEncodePath(path) << "\" alt=\"\" width=\"";
  s.Int(width) << "\" height=\"";
  s.Int(height) << "\" />";
}

// Overview page: the page layout's element text of a file, with the file title.
std::string OverviewTitle(const std::string& element, const std::string& path) {
  std::string title = GetFileName(path);
  if (title.size() > 4) title.resize(title.size() - 4);
  if (element.empty()) return HtmlEscape(title);
  if (element == title) return HtmlEscape(element);
  return HtmlEscape(element) + " (" + HtmlEscape(title) + ")";
}

std::string WithoutLineMarks(std::string text) {
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.erase(at, 2);
  return text;
}

}  // namespace

// Image sizes of the first drawing: a drawing taller than wide is scaled to the width's
// square (w = W / (H/W), h = H / (H/W)), computed in double and held to int.
void FirstDrawingSize(int W, int H, int& w, int& h) {
  if (W < H && W > 0) {
    const double x = static_cast<double>(H) / W;
    w = ClampToInt(W / x);
    h = ClampToInt(H / x);
  } else {
    w = W;
    h = H;
  }
}

// Image sizes of the shear-reinforcement drawing at the end: L = 1.15 W; a drawing taller
// than L is scaled by H / L.
void EndDrawingSize(int W, int H, int& w, int& h) {
  const long long L = static_cast<long long>(W) * 115 / 100;  // in 64 bits: no overflow
  w = W;
  h = H;
  if (L > 0 && L < H) {
    const double x = static_cast<double>(H) / static_cast<double>(L);
    h = ClampToInt(H / x);
    w = ClampToInt(W / x);
  }
}

namespace {

// The report's forms as bits of ReportSection::forms.
constexpr unsigned kFull = 1u << Protocol::kFullForm;
constexpr unsigned kShort = 1u << Protocol::kShortForm;
constexpr unsigned kShortWithDrawing = 1u << Protocol::kShortFormWithDrawing;

// Language texts: the system drawing (the name of the section its switch leaves out) and the
// head of the line that names the sections left out.
constexpr unsigned kTextSystemDrawing = 350;
constexpr unsigned kTextLeftOut = 351;

// One section of the report, described once: the forms that write it, the full form's
// switch that leaves it out (null: always written), its writer, and the language text that
// names it where its switch leaves it out.
struct ReportSection {
  const char* id;
  unsigned forms;
  bool Protocol::*fullFormSwitch;
  void (Protocol::*write)(const ReportContext&);
  unsigned nameText;
};

// The sections in report order, between the page head and the document end. The summary
// stands where the input data would begin: whatever the switches leave out, the report names
// it, and states the loads and the verdict where their sections are left out.
// clang-format off
constexpr ReportSection kReportSections[] = {
  {"firstdrawing",   kFull | kShortWithDrawing,          &Protocol::Image,           &Protocol::WriteFirstDrawing, kTextSystemDrawing},
  {"leftout",        kFull,                              nullptr,                    &Protocol::WriteLeftOutSummary, 0},
  {"inputdata",      kFull,                              &Protocol::InputData,       &Protocol::WriteInputData,    62},
  {"inputdatashort", kShort | kShortWithDrawing,         nullptr,                    &Protocol::WriteInputDataShort, 0},
  {"materialdata",   kFull | kShort | kShortWithDrawing, &Protocol::MaterialData,    &Protocol::WriteMaterialData, 64},
  {"check",          kFull,                              &Protocol::MONTAKElements,  &Protocol::WriteCheck,        67},
  {"shortcheck",     kShort | kShortWithDrawing,         nullptr,                    &Protocol::WriteShortCheck,   0},
  {"elementtable",   kFull,                              &Protocol::BillOfMaterials, &Protocol::WriteElementTable, 88},
  {"drawings",       kFull,                              nullptr,                    &Protocol::WriteEndDrawings,  0},
};
// clang-format on

// Whether the section is written in the report's form at all, switches aside.
bool InForm(const Protocol& report, const ReportSection& section) {
  const int form = report.ProtocolType;
  return form >= 0 && form < 32 && (section.forms & (1u << form));
}

// Whether the full form's switch leaves the section out.
bool SwitchedOff(const Protocol& report, const ReportSection& section) {
  return section.fullFormSwitch && report.ProtocolType == Protocol::kFullForm && !(report.*section.fullFormSwitch);
}

// Whether the report writes the section in its form, with the full form's switch.
bool WritesSection(const Protocol& report, const ReportSection& section) {
  return InForm(report, section) && !SwitchedOff(report, section);
}

// Whether the switch of the section named id leaves it out of the report's form.
bool LeavesOut(const Protocol& report, std::string_view id) {
  for (const ReportSection& section : kReportSections)
    if (section.id == id) return InForm(report, section) && SwitchedOff(report, section);
  return false;
}

// The row of the design loads over colspan cells: the page's values of the loads line, in
// page order, vEd as the joint is checked and designed for it (along a line, the line's
// largest); the corbel's horizontal force hEd = 0.2 vEd follows vEd. No row without a load.
void WriteLoadsRow(ReportStream& s, const CJoint& j, int colspan) {
  const ReportContext& c = s.Context();
  const bool corbel = IsCorbelSystem(j.GetType());
  const auto loads = [&j](const auto& each) {
    for (int value = 0; value < kPageValueCount; ++value) {
      const PageValueRow& row = RowOf(static_cast<PageValue>(value));
      if (row.report.line != ReportLine::kLoads || !HasPageValue(j, row.value)) continue;
      each(row, row.value == kValueVEd ? j.GetDesignShearForce() : row.read(j));
    }
  };
  bool loadsLine = false;
  loads([&](const PageValueRow& row, double v) {
    loadsLine = loadsLine || (row.value == kValueVEd ? v : std::fabs(v)) > 1e-5;
  });
  if (loadsLine) {
    s << kTr;
    if (colspan > 1) WriteTdTag(s, 0, colspan);
    else s << kTdLeft;
    s << kB << c.Text(250) << kColon << kBEnd;
    loads([&](const PageValueRow& row, double v) {
      if ((corbel && !row.report.corbel) || std::fabs(v) <= 1e-5) return;
      s << " " << row.report.symbol << " = ";
      s.Num(v) << " " << row.unitText << "; ";
      if (corbel && row.value == kValueVEd) {
        s << "h<sub>Ed</sub> = ";
        s.Num(0.2 * v) << " kN/m; ";
      }
    });
    s << kNbsp << kTdEnd << kTrEnd;
  }
}

}  // namespace

void Protocol::WriteLeftOutSummary(const ReportContext& c) {
  // The names of the sections the switches leave out, in report order.
  std::string names;
  for (const ReportSection& section : kReportSections)
    if (InForm(*this, section) && SwitchedOff(*this, section))
      names += (names.empty() ? "" : "; ") + c.Text(section.nameText);
  if (names.empty()) return;
  ReportStream s(c);
  s << kBr << "<a name=\"leftout\"> </a>" << TableStart(c, false) << kTHead << kTHeadEnd << kTFoot << kTFootEnd
    << kTBody << kTr << kTdLeft << kB << c.Text(kTextLeftOut) << kColonBlank << kBEnd << names << kTdEnd << kTrEnd;
  // A report without its input data still states the loads, and one without the
  // verification still states the verdict: no report of a joint stands without them.
  if (c.Joint && LeavesOut(*this, "inputdata")) WriteLoadsRow(s, *c.Joint, 1);
  if (c.Joint && LeavesOut(*this, "check")) WriteVerdictRow(s);
  s << kTBodyEnd << kTableEnd;
  Buffer += s.Text();
}

void Protocol::WriteProtocol() {
  if (!Document) return;
  const ReportContext c = MakeContext();
  Buffer.clear();
  Buffer.reserve(kBufferReserve);
  WriteHtmlHead(c);
  for (const ReportSection& section : kReportSections)
    if (WritesSection(*this, section)) (this->*section.write)(c);
  WriteDocumentEnd(c);
}

bool Protocol::UsesPicture(int picture) const {
  const CJoint* joint = Document ? Document->GetReportJoint() : nullptr;
  if (!joint) return false;
  auto writes = [this](std::string_view id) {
    for (const ReportSection& section : kReportSections)
      if (section.id == id) return WritesSection(*this, section);
    return false;
  };
  if (picture == 1) return writes("firstdrawing");
  return picture == 2 && writes("drawings") && Image && ShowsShearDrawing(*joint);
}

void Protocol::WriteCheck(const ReportContext& c) {
  if (!c.Joint) return;
  (this->*CheckSectionOf(c.Joint->GetType(), c.Joint->ShearReinfType, false))(c);
}

void Protocol::WriteEndDrawings(const ReportContext& c) { WriteDrawings(c, Image); }

void Protocol::WriteShortCheck(const ReportContext& c) {
  if (!Document || !c.Joint) return;
  (this->*CheckSectionOf(c.Joint->GetType(), c.Joint->ShearReinfType, true))(c);
  WriteElementTable(c);
}

void Protocol::WriteFirstDrawing(const ReportContext& c) {
  if (!Document || !c.Joint) return;
  ReportStream s(c);
  int w = 0, h = 0;
  FirstDrawingSize(ImgWidth, ImgHeight, w, h);
  s << kCrLf;
  WriteImageTag(s, c.Image1Path, w, h);
  s << kCrLf;
  Buffer += s.Text();
}

bool Protocol::ShowsShearDrawing(const CJoint& joint) {
  return joint.UsesShearFunction() &&
         (joint.ShearReinfType == kShearReinfBars || joint.ShearReinfType == kShearReinfQsr);
}

void Protocol::WriteDrawings(const ReportContext& c, bool pictures) {
  const CJoint* const joint = c.Joint;
  if (!Document || !joint || !ShowsShearDrawing(*joint)) return;
  ReportStream s(c);
  int w = 0, h = 0;
  EndDrawingSize(ImgWidth, EndImgHeight, w, h);
  s << kCrLf;
  if (pictures) {
    if (PageBreak) WritePageBreak(s);
    s << kBr << TableStart(c, false) << kTHead << kTr << kThLeft << "<h5>" << c.Text(118) << kColon << "</h5>"
      << kThEnd << kTrEnd << kTHeadEnd << kTableEnd << kBr;
    WriteImageTag(s, c.Image2Path, w, h);
    s << kBr << kBr;
  }
  WriteQsrDesign(s);
  s << kCrLf;
  Buffer += s.Text();
}

void Protocol::WriteInputData(const ReportContext& c) {
  if (!Document || !c.HasJointAndMaterials()) return;
  const CJoint& j = *c.Joint;
  const Montak* const el = c.Element;
  const JointSystemCode system = j.GetType();
  const bool corbel = IsCorbelSystem(system);
  const CJointCOR* cor = j.GetCorbel();
  ReportStream s(c);
  s << kBr << "<a name=\"inputdata\"> </a>" << kBr << "<h5>" << c.Text(62) << kColonBlank << "</h5>"
    << TableStart(c, false);
  s << kTHead << kTr << "<th align=\"left\" colspan=\"2\">" << SystemName(c, system) << kThEnd << kTrEnd << kTHeadEnd
    << kTFoot << kTFootEnd << kTBody;
  // Length row
  s << kTr << kTdLeft;
  // the corbel's width along the joint is the joint's length L; b_w is the metre its
  // resistances are taken per
  s << c.Text(corbel ? 120 : 113) << " L = ";
  s.Num(j.GetLength()) << " m" << kTdEnd << kTdLeft;
  if (j.Dynamic) s << c.Text(116);
  s << kNbsp << kTdEnd << kTrEnd;
  // Geometry row
  s << kTr << kTdLeft;
  if (HasB1(system)) {
    s << c.Text(109) << " B1 = ";
    s.Int(Mm(j.GetAnchorThickness())) << " mm; ";
  }
  s << kBr;
  // The corbel's height under its own name, B2: h is its element's height on the check.
  if (corbel) s << c.Text(111) << " B2 = ";
  else if (IsWallWallJoint(system)) s << c.Text(109) << " B2 = ";
  else s << c.Text(110) << " B2 = ";
  s.Int(Mm(j.B2)) << " mm ";
  if (corbel) {
    s << "; " << c.Text(kTextElementEccentricity) << " = ";
    s.Int(Mm(j.GetElementEccentricity(el))) << " mm; " << kBr;
  }
  if (const auto row = FindJointSystem(system); row && row->HasSlab()) {
    s << "; L/B2 = ";
    s.Num(j.B2 > 0.0 ? j.GetLength() / j.B2 : 0.0);
  }
  s << kTdEnd << kTdLeft;
  const auto cover = [&s](const char* label, double value, const char* end) {
    s << label << kGreaterEqual << kNbsp;
    s.Int(Mm(value)) << end;
  };
  if (HasB1(system)) cover(" cv1 ", j.GetAnchorCover(), " mm; ");
  if (corbel && cor) {
    cover(" cvo ", j.cv2, " mm; ");
    s << kBr;
    cover("cvu ", cor->cvu, " mm; ");
    cover(" cvr ", cor->cvr, " mm; ");
  } else {
    s << kBr;
    cover("cv2 ", j.cv2, " mm;");
    cover(" cv3 ", j.cv3, " mm; ");
  }
  s << kTdEnd << kTrEnd;
  if (corbel && cor) {
    s << kTr << kTdLeft << c.Text(129) << " lc = ";
    s.Int(Mm(cor->lc)) << " mm; " << kBr << c.Text(121) << " ac = ";
    s.Int(Mm(cor->ac)) << " mm; " << kTdEnd << kTdLeft << c.Text(122) << " al = ";
    s.Int(Mm(cor->al)) << " mm; " << kBr << c.Text(128) << " at = ";
    s.Int(Mm(cor->at)) << " mm; " << kTdEnd << kTrEnd;
  }
  if (j.ShearReinfType != kShearReinfNone || j.IsFixed()) {
    s << kTr << kTdLeft << (j.IsFixed() ? c.Text(119) : std::string(kNbsp)) << kTdEnd << kTd;
    if (j.ShearReinfType != kShearReinfNone) {
      s << c.Text(118);
      WriteAswInput(s, j, *el);
    } else {
      s << kNbsp;
    }
    s << kTdEnd << kTrEnd;
  }
  WriteLoadsRow(s, j, 2);
  s << kTBodyEnd << kTableEnd;
  Buffer += s.Text();
}

void Protocol::WriteInputDataShort(const ReportContext& c) {
  if (!Document || !c.HasJointAndMaterials()) return;
  const CJoint& j = *c.Joint;
  const Montak* const el = c.Element;
  const JointSystemCode system = j.GetType();
  const bool corbel = IsCorbelSystem(system);
  const CJointCOR* cor = j.GetCorbel();
  ReportStream s(c);
  s << "<a name=\"inputdata\"> </a>" << TableStart(c, false) << kTHead << kTr << kThLeft << c.Text(62) << kColonBlank
    << SystemName(c, system) << kNbsp << HtmlEscape(c.Concrete->GetName()) << "; "
    << HtmlEscape(c.Steel->GetName()) << kThEnd << kTrEnd << kTHeadEnd << kTFoot << kTFootEnd << kTBody;
  s << kTr << kTdLeft << "L = ";
  s.Num(j.GetLength()) << " m; ";
  if (j.Dynamic) s << c.Text(116) << "; ";
  if (HasB1(system)) {
    s << " B1 = ";
    s.Int(Mm(j.GetAnchorThickness())) << " mm; ";
  }
  s << " B2 = ";  // the corbel's height too: h is its element's height
  s.Int(Mm(j.B2)) << " mm; ";
  if (corbel) {
    s << "; " << c.Text(kTextElementEccentricity) << " = ";
    s.Int(Mm(j.GetElementEccentricity(el))) << " mm; " << kBr;
  }
  const auto cover = [&s](const char* label, double value) {
    s << label << kGreaterEqual << kNbsp;
    s.Int(Mm(value)) << " mm; ";
  };
  if (HasB1(system)) cover(" cv1 ", j.GetAnchorCover());
  if (corbel && cor) {
    cover(" cvo ", j.cv2);
    cover(" cvu ", cor->cvu);
    cover(" cvr ", cor->cvr);
    for (const auto& [label, value] : {std::pair{" lc = ", cor->lc}, std::pair{" ac = ", cor->ac},
                                       std::pair{" al = ", cor->al}, std::pair{" at = ", cor->at}}) {
      s << label;
      s.Int(Mm(value)) << " mm; ";
    }
  } else {
    cover(" cv2 ", j.cv2);
    cover(" cv3 ", j.cv3);
  }
  if (j.IsFixed()) {
    s << c.Text(119) << "; ";
    if (j.ShearReinfType == kShearReinfNone) s << kNbsp;
  }
  // The shear reinforcement as the full form names it: the asw required (given), and where
  // bars or QSR elements are laid the asw laid, which the check section takes.
  if (j.ShearReinfType != kShearReinfNone) WriteAswInput(s, j, *el);
  s << kTdEnd << kTrEnd;
  // the loads, nx among them, as the full form names them: the short form's check is read
  // against them
  WriteLoadsRow(s, j, 1);
  s << kTBodyEnd << kTableEnd;
  Buffer += s.Text();
}

void Protocol::WriteMaterialData(const ReportContext& c) {
  if (!Document || !c.HasJointAndMaterials()) return;
  const Material& concrete = *c.Concrete;
  const Material& steel = *c.Steel;
  const int at3 = 3;  // strengths from fcd on: at least three decimals
  ReportStream s(c);
  s << kCrLf << "<a name=\"materialdata\"> </a>" << kCrLf << "<h5>" << c.Text(64) << kColon << "</h5>"
    << TableStart(c, false) << kTHead << kTHeadEnd << kTFoot << kTFootEnd << kTBody;
  s << kTr << kTdLeft << kB << HtmlEscape(concrete.GetName()) << kColon << kBEnd << kTdEnd << kTdLeft
    << "f<sub>ck</sub>=";
  s.Num(concrete.Fck) << " N/mm\u00B2; f<sub>cd</sub>=";
  s.AtLeast(concrete.GetFcd(), at3) << " N/mm\u00B2; f<sub>ctm</sub>=";
  s.AtLeast(concrete.GetFctm(), at3) << " N/mm\u00B2; f<sub>ctk;0.05</sub>=";
  s.AtLeast(concrete.GetFctk(), at3) << " N/mm\u00B2; " << kTdEnd << kTrEnd;
  s << kTr << kTdLeft << kNbsp << kTdEnd << kTdLeft << "f<sub>bd</sub>=";
  s.AtLeast(concrete.GetFbd(true), at3) << " N/mm\u00B2; ";
  if (c.Joint->HasPoorBond(c.Element)) {
    s << "0.7\u2022f<sub>bd</sub>=";
    s.AtLeast(0.7 * concrete.GetFbd(true), at3) << " N/mm\u00B2; ";
  }
  s << " f<sub>ctd</sub>=";
  s.AtLeast(concrete.GetFctd(), at3) << " N/mm\u00B2; " << kTau << "<sub>Rd</sub>=";
  s.AtLeast(concrete.GetFctdReduced(), at3) << " N/mm\u00B2" << kTdEnd << kTrEnd;
  s << kTr << kTdLeft << kB << HtmlEscape(steel.GetName()) << kColon << kBEnd << kTdEnd << kTdLeft
    << "f<sub>yk</sub>=";
  s.Num(steel.Fyk) << " N/mm\u00B2; f<sub>yd</sub>=";
  s.AtLeast(steel.GetFyd(), at3) << " N/mm\u00B2; f<sub>yd.red</sub>=";
  s.AtLeast(steel.GetFydRed(), at3) << " N/mm\u00B2" << kTdEnd << kTrEnd;
  s << kTBodyEnd << kTableEnd;
  if (PageBreak) {
    s << kBr << kBr << kBr;
    // The wall–wall b check with a normal force runs longer.
    if (c.Joint->GetTwoRowInterface(c.Element) && std::fabs(c.Joint->nx) > 1e-9) s << kBr << kBr << kBr;
  }
  Buffer += s.Text();
}

void Protocol::WriteElementTable(const ReportContext& c) {
  if (!Document || !c.Joint) return;
  const CJoint& j = *c.Joint;
  const Montak& el = j.Element;
  const int S = j.Layout().CountStandardElements();
  const int F = j.Layout().CountFittingElements();
  const double Lf = j.Layout().GetLastElementLength();
  const int type = el.GetType();
  const bool twoPart = type == 48;
  const bool fourDs = type == 6 || type == 39 || type == 44;
  ReportStream s(c);
  s << "<h5>" << c.Text(88) << kColon << "</h5>" << TableStart(c, true) << kCrLf << kCrLf;
  s << kTHead << kTr << kThFrmLeft << c.Text(82) << kThEnd << kThFrmCenter << c.Text(83) << kThEnd
    << "\r\n<th class=\"frm\" align=\"center\" colspan=\"2\">" << c.Text(84) << kThEnd
    << "\r\n<th class=\"frm\" align=\"center\" colspan=\"5\">" << c.Text(85) << kThEnd << kThFrmCenter << c.Text(86)
    << kThEnd << kThFrmCenter << c.Text(136) << kThEnd << kTrEnd;
  s << kTr << kThFrmEmpty << kThFrmCenter << c.Text(89) << kThEnd;
  for (const char* symbol : {"d<sub>s</sub>", "e", "b", "h", "l<sub>s</sub>", "v", "L"})
    s << kThFrmCenter << symbol << kBr << "[mm]" << kThEnd;
  s << kThFrmCenter << c.Text(87) << kThEnd << kTdFrmCenter << c.Text(113) << kBr << " ="
    << FormatNumber(j.GetLength(), 2, false, c.Separator) << " m" << kTdEnd << kTrEnd << kTHeadEnd << kTBody;
  const auto row = [&](int number, int count, double length) {
    // A two-part element (type 48) shows both parts, one line each.
    const auto twice = [&](const std::string& value) { return twoPart ? value + kBr + value : value; };
    const auto mm = [&](double metres) { return std::to_string(Mm(metres)); };
    s << kTr << kTdFrmLeft << std::to_string(number) << kTdEnd;
    std::string name = HtmlEscape(el.GetName()) + (fourDs ? " (4ds)" : "");
    if (twoPart) {
      std::string second = el.GetName();
      const std::size_t at = second.find("T24");
      if (at != std::string::npos) second.replace(at, 3, "T23");
      name += kBr + HtmlEscape(second);
    }
    s << kTdFrmCenter << name << kTdEnd;
    s << kTdFrmCenter << twice(mm(el.ds)) << kTdEnd << kTdFrmCenter << twice(mm(el.e)) << kTdEnd;
    std::string b = mm(el.b);
    if ((type == 35 || type == 39 || type == 45) && el.b - el.GetEffectiveD5() > 0.001)
      b += std::string(kBr) + "b2=" + mm(el.GetEffectiveD5());
    s << kTdFrmCenter << twice(b) << kTdEnd << kTdFrmCenter << twice(mm(el.GetH())) << kTdEnd << kTdFrmCenter
      << twice(mm(el.GetLs())) << kTdEnd;
    std::string hook = el.HasHook() ? mm(el.GetHook()) : std::string(kNbsp);
    if (twoPart) hook += std::string(kBr) + kNbsp;
    s << kTdFrmCenter << hook << kTdEnd;
    s << kTdFrmCenter << twice(FormatNumber(length * 1000.0, 0, false, c.Separator)) << kTdEnd;
    const std::string countText = (!twoPart && j.IsElementTypeAllowed(&el) ? "2x" : "") + std::to_string(count);
    s << kTdFrmCenter << (twoPart ? countText + kBr + countText : countText) << kTdEnd;
    if (el.HasHook() && (fourDs || el.Is10dsHookType())) {
      std::string bend = fourDs ? "d<sub>br(v)</sub>=4d<sub>s</sub>" : "d<sub>br(v)</sub>=10d<sub>s</sub>";
      if (twoPart) bend += std::string(kBr) + kNbsp;
      s << kTdFrmCenter << bend << kTdEnd;
    } else {
      s << kTdFrmEmpty;
    }
    s << kTrEnd;
  };
  if (S > 0) row(1, S, j.Layout().ElementLengths.GetCount() > 0 ? *j.Layout().ElementLengths.GetAt(0) : 0.0);
  if (F > 0 && Lf > 0.01) row(2, F, Lf);
  // The designed shear bars, as many as their label counts and the drawing draws: Ø, their
  // spacing along the span and their length across the member.
  const ShearFacts facts = j.GetShearFacts();
  if (const int bars = j.ShearReinfType == kShearReinfBars ? j.Shear().GetBarTotal(facts) : 0; bars > 0) {
    const JointShearDesign& shear = j.Shear();
    const auto mm = [&](double metres) { return std::to_string(Mm(metres)); };
    s << kTr << kTdFrmLeft << std::to_string(F > 0 && Lf > 0.01 ? 3 : 2) << kTdEnd << kTdFrmCenter << c.Text(239)
      << kTdEnd << kTdFrmCenter << mm(shear.BarDs) << kTdEnd << kTdFrmCenter << mm(shear.BarS) << kTdEnd;
    for (int empty = 0; empty < 4; ++empty) s << kTdFrmCenter << kNbsp << kTdEnd;
    s << kTdFrmCenter << FormatNumber((j.B2 - j.cv2 - j.cv3) * 1000.0, 0, false, c.Separator) << kTdEnd << kTdFrmCenter
      << std::to_string(bars) << kTdEnd << kTdFrmEmpty << kTrEnd;
  }
  s << kTBodyEnd << kTableEnd;
  Buffer += s.Text();
}

void Protocol::WriteOverviewPage(const std::vector<std::string>& paths) {
  std::vector<std::pair<std::string, ReportFileEntry>> entries;
  for (const std::string& path : paths) {
    ReportFileEntry entry;
    if (Document && Document->ReadReportFileEntry(path, entry)) entries.emplace_back(path, entry);
  }
  WriteOverviewEntries(entries);
}

void Protocol::WriteOverviewEntries(const std::vector<std::pair<std::string, ReportFileEntry>>& entries) {
  Buffer.clear();
  const ReportContext c = MakeContext();
  ReportStream s(c);
  const std::string project = HtmlEscape(c.Page.Project);
  // The DOCTYPE of the report pages, so that a browser reads the page in the same mode.
  s << kDoctype << kCrLf << "<html>" << kCrLf << "<head>"
    << kCrLf << "<title>" << project << "</title>" << kCrLf;
  WriteStyleSheet(s);
  s << "</head>" << kCrLf << "<body>" << kCrLf;
  s << TableStart(c, true) << kTHead << kTr << MakeThTag(1, 2) << c.Text(25) << kColonBlank << project << kThEnd
    << kTrEnd << kTr << kThFrmLeft << c.Text(18) << kColonBlank << kBr << "(" << c.Text(256) << ")" << kThEnd
    << kThFrmLeft << c.Text(15) << kColonBlank << kThEnd << kTrEnd << kTHeadEnd << kTFoot << kTFootEnd << kTBody;
  for (const auto& [path, entry] : entries) {
    const std::string description = entry.Description == "DEFAULT" ? std::string(kNbsp)
                                                                    : HtmlEscape(WithoutLineMarks(entry.Description));
    s << kTr << kTdFrmLeft << OverviewTitle(entry.Element, path) << kTdEnd << kTdFrmLeft << description << kTdEnd
      << kTrEnd;
  }
  s << kTBodyEnd << kTableEnd << "</body>" << kCrLf << "</html>" << kCrLf;
  Buffer += s.Text();
}
