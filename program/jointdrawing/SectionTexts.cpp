/*
 * Builds the number-bearing lines of a section: the load line, verification lines with their pass
 * or fail tails, the QSR design text over three lines, and millimetre labels. Every number goes
 * through FormatNumber or FormatRounded with the separator the caller gives.
 */
#include "jointdrawing/SectionTexts.h"

#include <cmath>
#include <cstdlib>

#include "base/NumberFormat.h"
#include "model/JointFormulas.h"

namespace {

// U+2264, U+2714 and U+2718 in UTF-8.
constexpr const char* kLessOrEqual = "\xE2\x89\xA4";
constexpr const char* kCheckMark = "\xE2\x9C\x94";
constexpr const char* kCrossMark = "\xE2\x9C\x98";
constexpr const char* kInfinity = "\xE2\x88\x9E";  // U+221E
// Loads up to this magnitude count as none (kN/m).
constexpr double kNoLoad = 1e-5;

}  // namespace

std::string LoadLine(bool corbel, double vEd, char separator) {
  std::string line = corbel ? "       vEd" : " vEd";
  // A load of 1e-5 kN/m or less, or a negative one, shows only its name without a value.
  if (vEd > kNoLoad) line += " = " + FormatNumber(vEd, 2, false, separator) + " kN/m";
  if (corbel) {
    line += ", hEd ";
    // For example, vEd 50 gives hEd 10.
    if (vEd > kNoLoad) line += " = " + FormatNumber(0.2 * vEd, 2, false, separator) + " kN/m";  // hEd = 0.2 vEd
  }
  return line;
}

VerificationLine RatioLine(const std::string& head, double ratio, const std::string& failureText, char separator) {
  // Lets UtilisationPasses judge the ratio and counts the element as fitting, so a passing ratio
  // always gets the tick.
  return RatioLine(head, ratio, UtilisationPasses(ratio), true, failureText, separator);
}

VerificationLine RatioLine(const std::string& head, double ratio, bool passed, bool fits,
                           const std::string& failureText, char separator) {
  VerificationLine line;
  line.failed = !passed;
  // Two decimals, or as many more as show a quotient that fails above 1 (1.0001, not 1.00).
  int decimals = 2;
  // For example, a failing 1.004 reads 1.00 at two decimals and 1.004 at three, where the loop
  // stops; at most nine decimals are tried. It parses with '.' so that strtod reads the value
  // whatever separator is shown.
  while (!passed && ratio > 1.0 && decimals < 9 &&
         std::strtod(FormatNumber(ratio, decimals, false, '.').c_str(), nullptr) <= 1.0)
    ++decimals;
  // A non-finite ratio shows the infinity sign instead of a number.
  line.text = head + " = " + (std::isfinite(ratio) ? FormatNumber(ratio, decimals, false, separator) : kInfinity);
  const std::string one = FormatNumber(1.0, 1, true, separator);
  if (!passed)
    line.text += " >" + one + " " + kCrossMark + "  " + failureText;
  else if (fits)
    line.text += std::string(" ") + kLessOrEqual + one + " " + kCheckMark;
  else
    line.text += std::string(" ") + kLessOrEqual + one;  // no tick for an element that does not fit
  return line;
}

std::array<std::string, 3> SplitQsrDesignText(const std::string& text) {
  std::array<std::string, 3> lines;
  // Only the first "+" splits the text; any later ones stay in the second line.
  const std::size_t plus = text.find('+');
  if (plus == std::string::npos) {
    lines[0] = text;
  } else {
    lines[0] = text.substr(0, plus);
    lines[1] = text.substr(plus);
  }
  const std::string word = text.find("asw") != std::string::npos ? "asw" : "as.QSR";
  // The first line is searched first, and only the first match moves; erase drops everything from
  // the word to the end of that line.
  for (std::string* line : {&lines[0], &lines[1]}) {
    const std::size_t at = line->find(word);
    if (at == std::string::npos) continue;
    lines[2] = "   " + line->substr(at);
    line->erase(at);
    break;
  }
  return lines;
}

int MillimetreDecimals(std::initializer_list<double> metres) {
  for (double m : metres) {
    const double mm = m * 1000.0;
    // The 1e-6 mm tolerance absorbs rounding from the multiplication: 0.035 m counts as 35, while
    // 0.0325 m (32.5) asks for one decimal.
    if (std::fabs(mm - std::round(mm)) > 1e-6) return 1;
  }
  return 0;
}

std::string Millimetres(double metres, int decimals, char separator) {
  return FormatRounded(metres * 1000.0, decimals, separator);
}

std::string CoverLabel(const std::string& name, double metres, char separator) {
  // The decimals are judged on this cover alone, not on the others of its kind.
  return name + "=" + Millimetres(metres, MillimetreDecimals({metres}), separator);
}
