#pragma once
// Numbers typed into the input pages and shown there, with the decimal separator of the
// interface language (never the process locale): "," for German, "." for English.
#include <string>

// Reads text as a finite decimal number with the separator given: optional blanks around,
// an optional leading sign, digits with at most one separator, an optional exponent.
// Refused (false, value untouched): empty text, letters, "nan", "inf", the other
// separator, a trailing sign, anything left over.
bool ParseInterfaceNumber(const std::string& text, char separator, double& value);
// value with up to six significant digits, trailing zeros dropped, the separator given;
// never "-0".
std::string FormatInterfaceNumber(double value, char separator);

// What an input page tells the engineer about a typed value it did not store as typed.
enum class ValueNoticeKind {
  NotANumber,  // the text is no number: nothing stored
  Refused,     // outside a range that refuses: nothing stored
  Clamped,     // outside the limits: the nearest limit stored
};
struct ValueNotice {
  ValueNoticeKind kind = ValueNoticeKind::NotANumber;
  bool limited = false;  // the value has limits lower … upper
  double lower = 0.0, upper = 0.0;
  double typed = 0.0, stored = 0.0;  // Refused: typed; Clamped: typed and the bound stored
  bool german = false;   // German text, else English
  char separator = '.';  // the interface's decimal separator
};
// The notice naming the value by its symbol, with its range and unit where it has limits:
// "B2: 115 … 500 mm; -50 became 115.", "L: 0.6 … 1000 m; 0.2 was not taken.",
// "B2: Enter a number, 115 … 500 mm."
std::string ValueMessage(const std::string& name, const std::string& unit, const ValueNotice& notice);
