#include "base/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace {

// Adds one unit of the last digit to a decimal text of digits and one ".", carrying left.
void IncrementLastDigit(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] < '9') { ++digits[i]; return; }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// |value| with n decimals, an exact half going up. printf gives the correctly rounded text
// with ties to even; 20 more decimals show whether the value is an exact tie (a double
// that is not a tie differs from it within 18 more digits).
std::string FormatMagnitude(double magnitude, int decimals) {
  char wide[400];
  std::snprintf(wide, sizeof wide, "%.*f", decimals + 20, magnitude);
  const std::string_view text(wide);
  const std::size_t dot = text.find('.');
  std::string_view rest = text.substr(dot + 1 + decimals);
  const bool tie = rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
  if (!tie) {
    char out[400];
    std::snprintf(out, sizeof out, "%.*f", decimals, magnitude);
    return out;
  }
  std::string cut(text.substr(0, decimals == 0 ? dot : dot + 1 + decimals));
  IncrementLastDigit(cut);
  return cut;
}

// Share of a unit of the last decimal that counts as rounding noise: what arithmetic on
// lengths leaves below a half is far smaller, a true value below a half far larger.
constexpr double kRoundingNoise = 1e-7;

}  // namespace

std::string FormatNumber(double value, int decimals, bool keepBlank, char separator) {
  if (decimals < 0 || decimals > 9) decimals = 2;
  std::string text;
  if (!std::isfinite(value)) {
    char out[32];
    std::snprintf(out, sizeof out, "%.*f", decimals, value);
    text = out;
  } else {
    text = FormatMagnitude(std::fabs(value), decimals);
    if (std::signbit(value)) text.insert(text.begin(), '-');
  }
  for (char& c : text)
    if (c == '.') c = separator;
  return keepBlank ? " " + text : text;
}

std::string FormatInt(int value) { return std::to_string(value); }

std::string FormatRounded(double value, int decimals, char separator) {
  if (decimals < 0 || decimals > 9) decimals = 2;
  const double unit = std::pow(10.0, decimals);
  const double scaled = value * unit;
  if (!std::isfinite(scaled)) return FormatNumber(scaled, decimals, false, separator);
  // Whole units of the last decimal, a half (or a hair below it) away from zero.
  const double units = std::floor(std::fabs(scaled) + 0.5 + kRoundingNoise);
  // The units are whole: the text of units / 10^n has exactly their digits; none is "-0".
  return FormatNumber(units == 0.0 ? 0.0 : std::copysign(units / unit, scaled), decimals, false, separator);
}

std::string ColourToText(std::uint32_t colour) {
  // Whole numbers: no decimal separator comes in.
  return "RGB " + FormatNumber(colour & 0xFF, 0, false, '.') + "." + FormatNumber((colour >> 8) & 0xFF, 0, false, '.') +
         "." + FormatNumber((colour >> 16) & 0xFF, 0, false, '.');
}

int ClampToInt(double x) {
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (x <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}

int RoundToInt(double x) {
  const double magnitude = std::fabs(x);
  const double whole = std::floor(magnitude);
  const double n = magnitude - whole > 0.5 ? whole + 1.0 : whole;
  // + 0.01 and cut: guards the whole number against a tiny shortfall
  return ClampToInt(std::copysign(n + 0.01, x));
}

double Round2(double x, bool halfUp) { return std::trunc(x * 100.0 + (halfUp ? 0.5 : 0.0)) / 100.0; }

double Round3(double x, bool halfUp) { return std::trunc(x * 1000.0 + (halfUp ? 0.5 : 0.0)) / 1000.0; }

int MetresToMillimetres(double x) {
  // 1e-7 m guards against lengths stored a hair below their decimal value.
  if (std::isnan(x)) return 0;
  if (x < 0) return ClampToInt(-std::floor(-x * 1000.0 + 1e-4));
  x += 1e-7;
  if (x < 0.0005) return 0;
  const double mm = std::trunc(x * 1000.0);
  const double tenths = std::fmod(std::trunc(x * 10000.0), 10.0);  // first digit below the mm
  return ClampToInt(mm + (tenths > 4 ? 1.0 : 0.0));
}
