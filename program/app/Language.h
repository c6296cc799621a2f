#pragma once
// One row of the language table: the same text in every interface language.
// Column i holds the text of the language with index i (0 English, 1 German, 2 Croatian;
// the columns 3 to 14 exist for the language indexes of the settings and stay empty).
#include <array>
#include <string>

class Language {
public:
  static constexpr int kColumns = 15;

  void SetText(const std::string& text, int column);
  // Text of one column; empty for a column outside 0 to 14.
  const std::string& GetText(int column) const;
  // Text of the column of the current interface language (GuiLanguage).
  std::string GetCurrent() const;
  void Clear();

  bool operator==(const Language& other) const = default;

private:
  std::array<std::string, kColumns> texts_;
};

// Numbers on screen and in the report take the decimal separator of the interface
// language: "," for German, Croatian, Polish, Czech and Italian, "." for English and any
// other index. No process locale is ever set: this only chooses the separator that
// FormatNumber puts in (CMONTAKApp::DecimalSeparator).
char DecimalSeparatorOf(int language);
// Separator of the current interface language (GuiLanguage).
void SetNumberLocale();
// "." whatever the interface language, for texts made in the file form (version texts).
void SetEnglishNumberLocale();
// Two-letter code of the interface language: "en", "de", "hr"; empty for any other index.
std::string GetLanguageCode();
