#include "app/Language.h"

#include "app/MONTAK.h"

void Language::SetText(const std::string& text, int column) {
  if (column >= 0 && column < kColumns) texts_[column] = text;
}

const std::string& Language::GetText(int column) const {
  static const std::string empty;
  return column >= 0 && column < kColumns ? texts_[column] : empty;
}

std::string Language::GetCurrent() const { return GetText(theApp().GuiLanguage); }

void Language::Clear() {
  for (auto& t : texts_) t.clear();
}

char DecimalSeparatorOf(int language) {
  // 0 English and unknown indexes: "."; 1 German, 2 Croatian, 3 Polish, 4 Czech, 5 Italian: ","
  return language >= 1 && language <= 5 ? ',' : '.';
}

void SetNumberLocale() { theApp().DecimalSeparator = DecimalSeparatorOf(theApp().GuiLanguage); }

void SetEnglishNumberLocale() { theApp().DecimalSeparator = '.'; }

std::string GetLanguageCode() {
  switch (theApp().GuiLanguage) {
    case 0: return "en";
    case 1: return "de";
    case 2: return "hr";
    default: return {};
  }
}
