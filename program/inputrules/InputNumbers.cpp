#include "inputrules/InputNumbers.h"

#include <charconv>
#include <cmath>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool ParseInterfaceNumber(const std::string& text, char separator, double& value) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  // The accepted form, checked by hand: [sign] digits [separator digits] [e [sign] digits],
  // at least one digit before the exponent. Anything else (letters, "nan", "inf", the other
  // separator, a sign at the end) is no number.
  std::string plain;
  std::size_t i = begin;
  if (i < end && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int digits = 0;
  while (i < end && IsDigit(text[i])) plain += text[i++], ++digits;
  if (i < end && text[i] == separator) {
    plain += '.';
    ++i;
    while (i < end && IsDigit(text[i])) plain += text[i++], ++digits;
  }
  if (digits == 0) return false;
  if (i < end && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < end && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    int exponentDigits = 0;
    while (i < end && IsDigit(text[i])) plain += text[i++], ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  if (i != end) return false;
  double parsed = 0.0;
  const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), parsed);
  if (ec != std::errc() || ptr != plain.data() + plain.size() || !std::isfinite(parsed)) return false;
  value = parsed == 0.0 ? 0.0 : parsed;  // no -0
  return true;
}

std::string FormatInterfaceNumber(double value, char separator) {
  if (!std::isfinite(value)) return std::string();
  if (value == 0.0) value = 0.0;
  char buffer[64];
  const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  std::string text = ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
  if (text == "-0") text = "0";
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

std::string ValueMessage(const std::string& name, const std::string& unit, const ValueNotice& notice) {
  auto number = [&](double v) { return FormatInterfaceNumber(v, notice.separator); };
  const std::string range = notice.limited ? number(notice.lower) + " \u2026 " + number(notice.upper) + " " + unit : std::string();
  const std::string message = name + ": ";
  switch (notice.kind) {
    case ValueNoticeKind::NotANumber:
      return message + (notice.german ? "Geben Sie eine Zahl ein" : "Enter a number") +
             (notice.limited ? ", " + range : std::string()) + ".";
    case ValueNoticeKind::Refused:
      return message + (notice.limited ? range + "; " : std::string()) + number(notice.typed) +
             (notice.german ? " wurde nicht \u00fcbernommen." : " was not taken.");
    case ValueNoticeKind::Clamped:
      return message + (notice.limited ? range + "; " : std::string()) + number(notice.typed) +
             (notice.german ? " wurde zu " : " became ") + number(notice.stored) + ".";
  }
  return message;
}
