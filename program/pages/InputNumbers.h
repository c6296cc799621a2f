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
