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

  // Texts of the language files, user texts and names as they stand.
  ReportStream& operator<<(std::string_view text) {
    text_ += text;
    return *this;
  }
  // The program's own words, markup and formulas (its literals): a point between two digits
  // is a decimal point and takes the report language's separator ("0.3•v<sub>Rd.max</sub>"
  // gives "0,3•v<sub>Rd.max</sub>" in a German report).
  ReportStream& operator<<(const char* text) {
    text_ += context_.Formula(text);
    return *this;
  }
  // A whole number as it stands.
  ReportStream& Int(long long value) {
    text_ += std::to_string(value);
    return *this;
  }
  // value with P decimals; below two, a number that is not whole gets as many more (up to
  // two) as it needs for three significant digits (precision 0: 0.70, 4.57, 11.3, 348, 8),
  // so that the factors of a formula multiply out to its result.
  ReportStream& Num(double value);
  // The decimals Num gives value.
  int NumDecimals(double value) const;
  // value with max(P, n) decimals: a number that needs n decimals, or a constant of the
  // formulas with n decimals of its own (0.3 never prints as "0").
  ReportStream& AtLeast(double value, int n) { return Fixed(value, P() > n ? P() : n); }
  // value with exactly n decimals.
  ReportStream& Fixed(double value, int n);

  const std::string& Text() const { return text_; }

private:
  const ReportContext& context_;
  std::string text_;
};
