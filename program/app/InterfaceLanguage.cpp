#include "app/InterfaceLanguage.h"

#include "app/MONTAK.h"
#include "base/NumberFormat.h"

char DecimalSeparatorOf(int language) {
  // 0 English and unknown indexes: "."; 1 German, 2 Croatian, 3 Polish, 4 Czech, 5 Italian: ","
  return language >= kLanguageGerman && language <= kLanguageItalian ? ',' : '.';
}

void SetNumberLocale() { theApp().DecimalSeparator = DecimalSeparatorOf(theApp().GuiLanguage); }

void SetEnglishNumberLocale() { theApp().DecimalSeparator = '.'; }

std::string LanguageCodeOf(int language) {
  switch (language) {
    case kLanguageEnglish: return "en";
    case kLanguageGerman: return "de";
    case kLanguageCroatian: return "hr";
    default: return {};
  }
}

std::string GetLanguageCode() { return LanguageCodeOf(theApp().GuiLanguage); }

std::string FormatNumber(double value, int decimals, bool keepBlank) {
  return FormatNumber(value, decimals, keepBlank, theApp().DecimalSeparator);
}
