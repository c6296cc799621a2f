#pragma once
// The text of one report section: words and markup as they stand, numbers in fixed notation
// with the report language's decimal separator. P (the report's Precision) is the default
// number of decimals; a number that needs more asks for at least n; after it the next
// number has P again.
#include <string>
#include <string_view>

#include "report/ReportContext.h"

class ReportStream {
public:
  explicit ReportStream(const ReportContext& context) : context_(context) {}

  const ReportContext& Context() const { return context_; }
  int P() const { return context_.Precision; }

  ReportStream& operator<<(std::string_view text) {
    text_ += text;
    return *this;
  }
  // A whole number as it stands.
  ReportStream& Int(long long value) {
    text_ += std::to_string(value);
    return *this;
  }
  // value with P decimals.
  ReportStream& Num(double value) { return Fixed(value, P()); }
  // value with max(P, n) decimals: a number that needs n decimals, or a constant of the
  // formulas with n decimals of its own (0.3 never prints as "0").
  ReportStream& AtLeast(double value, int n) { return Fixed(value, P() > n ? P() : n); }
  // value with exactly n decimals.
  ReportStream& Fixed(double value, int n);
  // From here on a number without decimals still ends in the separator ("12.").
  void ShowPoint(bool on) { showPoint_ = on; }

  const std::string& Text() const { return text_; }

private:
  const ReportContext& context_;
  std::string text_;
  bool showPoint_ = false;
};
