#include "report/ReportStream.h"

#include <cmath>

ReportStream& ReportStream::Fixed(double value, int n) {
  if (!std::isfinite(value)) {
    // The model's values are finite; should one not be, the page shows a dash, never "inf".
    text_ += "-";
    return *this;
  }
  text_ += context_.Number(value, n);
  if (n == 0 && showPoint_) text_ += context_.Separator;
  return *this;
}
