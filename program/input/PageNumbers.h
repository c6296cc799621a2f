#pragma once
// Numbers of the older input pages as the interface language writes them.
#include <string>

// A finite number with the interface language's decimal separator; false for anything
// else (empty, letters, "nan", "inf", the other separator, trailing signs).
bool ParsePageNumber(const std::string& text, double& value);
// Up to six significant digits with the interface language's decimal separator.
std::string FormatPageNumber(double value);
// The message for a text that is not a number, in the interface language.
std::string PageNumberMessage();
