#include "input/PageNumbers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/MONTAK.h"

bool ParsePageNumber(const std::string& text, double& value) {
  const char separator = theApp().DecimalSeparator;
  const char other = separator == ',' ? '.' : ',';
  std::string plain;
  for (char c : text) {
    if (c == other) return false;
    plain.push_back(c == separator ? '.' : c);
  }
  // Digits, one point and a leading sign only, around blanks: no words, no exponents.
  size_t begin = plain.find_first_not_of(' ');
  size_t end = plain.find_last_not_of(' ');
  if (begin == std::string::npos) return false;
  plain = plain.substr(begin, end - begin + 1);
  bool digit = false;
  for (size_t i = 0; i < plain.size(); ++i) {
    const char c = plain[i];
    if (std::isdigit(static_cast<unsigned char>(c))) digit = true;
    else if ((c == '-' || c == '+') && i == 0) continue;
    else if (c != '.') return false;
  }
  if (!digit) return false;
  char* stop = nullptr;
  const double x = std::strtod(plain.c_str(), &stop);
  if (*stop != '\0' || !std::isfinite(x)) return false;
  value = x;
  return true;
}

std::string FormatPageNumber(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  std::string text = buffer;
  for (char& c : text)
    if (c == '.') c = theApp().DecimalSeparator;
  return text;
}

std::string PageNumberMessage() {
  return theApp().GuiLanguage == kLanguageGerman ? "Bitte geben Sie eine Zahl ein." : "Please enter a number.";
}
