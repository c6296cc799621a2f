#include "report/ReportStream.h"

#include <algorithm>
#include <cmath>

ReportStream& ReportStream::Num(double value) { return Fixed(value, NumDecimals(value)); }

int ReportStream::NumDecimals(double value) const {
  int n = P();
  const double magnitude = std::fabs(value);
  if (n < 2 && std::isfinite(value) && std::fabs(magnitude - std::round(magnitude)) > 1e-9 * std::max(1.0, magnitude))
    n = std::max(n, magnitude >= 100.0 ? 0 : magnitude >= 10.0 ? 1 : 2);
  return n;
}

ReportStream& ReportStream::Fixed(double value, int n) {
  if (!std::isfinite(value)) {
    // The model's values are finite; should one not be, the page shows a dash, never "inf".
    text_ += "-";
    return *this;
  }
  text_ += context_.Number(value, n);
  return *this;
}
