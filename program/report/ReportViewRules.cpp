/*
 * Pure zoom-step and report-path rules for the report view. Zoom in and zoom out walk fixed step
 * tables. The path rules look only at the file name, after the last slash.
 */
#include "report/ReportViewRules.h"

#include <array>

namespace {

constexpr std::array<int, 9> kZoomInSteps{75, 100, 125, 150, 175, 200, 250, 300, 400};
constexpr std::array<int, 9> kZoomOutSteps{300, 250, 200, 175, 150, 125, 100, 75, 50};

// Position of the file name: after the last "/".
std::size_t FileNameStart(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

int ReportZoomIn(int percent) {
  // The first step above percent, e.g. 110 gives 125. At 400 or more, no step is above, and it
  // stays at 400.
  for (const int step : kZoomInSteps)
    if (step > percent) return step;
  return kZoomInSteps.back();
}

int ReportZoomOut(int percent) {
  // The first step below percent, e.g. 110 gives 100. At 50 or less, it stays at 50.
  for (const int step : kZoomOutSteps)
    if (step < percent) return step;
  return kZoomOutSteps.back();
}

bool CanReportZoomAll(int percent) { return percent != kReportZoomAll; }
bool CanReportZoomIn(int percent) { return percent < kZoomInSteps.back(); }
bool CanReportZoomOut(int percent) { return percent > kZoomOutSteps.back(); }

bool IsFramedReportPath(const std::string& path) {
  // The search starts at the file name, so ".frm" in a folder is ignored.
  return path.find(".frm", FileNameStart(path)) != std::string::npos;
}

std::string PlainReportPath(const std::string& path) {
  std::string plain = path;
  const std::size_t start = FileNameStart(plain);
  // The search resumes where the erase happened, so repeated occurrences go too, e.g.
  // "r.frm.frm.htm" becomes "r.htm".
  for (auto at = plain.find(".frm", start); at != std::string::npos; at = plain.find(".frm", at))
    plain.erase(at, 4);
  return plain;
}
