#include "input/PageNumbers.h"

#include "app/MONTAK.h"
#include "inputrules/InputNumbers.h"

bool ParsePageNumber(const std::string& text, double& value) {
  return ParseInterfaceNumber(text, theApp().DecimalSeparator, value);
}

std::string FormatPageNumber(double value) { return FormatInterfaceNumber(value, theApp().DecimalSeparator); }

std::string PageNumberMessage() {
  return theApp().GuiLanguage == kLanguageGerman ? "Geben Sie eine Zahl ein." : "Enter a number.";
}
