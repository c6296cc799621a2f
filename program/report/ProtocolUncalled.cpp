// Report writers that no command of the program reaches: the framed-variant test, the
// error mark, the empty page, the verification alone, the material data alone and the
// design loads.
#include <cmath>

#include "app/MONTAK.h"
#include "model/Joint.h"
#include "model/JointSystems.h"
#include "report/CheckWriters.h"
#include "report/HtmlConstants.h"
#include "report/Protocol.h"
#include "report/ReportStream.h"

using namespace html;

namespace {

// 128 KiB reserved up front, so the page text can grow without repeated reallocation.
constexpr std::size_t kBufferReserve = 131072;
// Loads whose magnitude is below this count as zero. A vEd below it writes no load table, and an
// nx or my below it is left out of the table.
constexpr double kZeroLoad = 1e-5;
constexpr unsigned kTextError = 19;
constexpr unsigned kTextLoads = 250;
// Horizontal force of the corbel: 0.2 vEd.
constexpr double kCorbelHorizontalShare = 0.2;

}  // namespace

// The Word, Writer, Netscape and Firefox browser settings rule out frames whatever FramedReport
// holds. For any other browser, FramedReport decides.
bool Protocol::CanUseFrames() const {
  const AppSettings& settings = theApp().Settings;
  if (settings.IsBrowserWord() || settings.IsBrowserWriter() || settings.IsBrowserNetscape() ||
      settings.IsBrowserFirefox())
    return false;
  return FramedReport;
}

std::string Protocol::WriteErrorText() const {
  return "<span style=\"color:red\"><b>" + std::string(kNbsp) + GetText(kTextError) + "!</b></span>";
}

// The buffer is cleared and reserved before the document check, so without a document it ends
// empty rather than holding the previous page.
void Protocol::WriteEmptyReport() {
  Buffer.clear();
  Buffer.reserve(kBufferReserve);
  if (!Document) return;
  const ReportContext c = MakeContext();
  WriteHtmlHead(c);
  WriteDocumentEnd(c);
}

void Protocol::WriteVerification() {
  if (!Document) return;
  const ReportContext c = MakeContext();
  // CheckSectionOf picks a member-function pointer from the joint type and its shear-reinforcement
  // type. That member then writes the section for this context.
  if (!c.Joint) return;
  (this->*CheckSectionOf(c.Joint->GetType(), c.Joint->ShearReinfType, false))(c);
}

void Protocol::WriteLoadData(const ReportContext& c) {
  if (!Document || !c.Joint) return;
  const CJoint& j = *c.Joint;
  const double vEd = j.GetDesignShearForce();
  // A vEd below the threshold, including any negative value, writes nothing at all, not even the
  // heading or anchor.
  if (vEd < kZeroLoad) return;
  ReportStream s(c);
  s << kCrLf << "<a name=\"loaddata\"> </a>" << kCrLf << "<h5>" << c.Text(kTextLoads) << kColon << "</h5>"
    << TableStart(c, false) << kTHead << kTHeadEnd << kTFoot << kTFootEnd << kTBody << kTr << kTdLeft;
  s << "v<sub>Ed</sub> = ";
  s.Num(vEd) << " kN/m; ";
  // For a corbel the horizontal force is derived rather than stored (vEd = 100 kN/m gives hEd = 20
  // kN/m), and nx and my are never printed.
  if (IsCorbelSystem(j.GetType())) {
    s << "h<sub>Ed</sub> = ";
    s.Num(kCorbelHorizontalShare * vEd) << " kN/m; ";
  } else {
    if (std::fabs(j.nx) > kZeroLoad) {
      s << "n<sub>x.Ed</sub> = ";
      s.Num(j.nx) << " kN/m; ";
    }
    if (std::fabs(j.my) > kZeroLoad) {
      s << "m<sub>y.Ed</sub> = ";
      s.Num(j.my) << " kNm/m; ";
    }
  }
  s << kNbsp << kTdEnd << kTrEnd << kTBodyEnd << kTableEnd;
  // The table is appended, so it follows whatever Buffer already holds.
  Buffer += s.Text();
}
