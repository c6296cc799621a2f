#pragma once
// One row of the language table: the same text in every interface language.
// Column i holds the text of the language with index i (0 English, 1 German, 2 Croatian;
// the columns 3 to 14 exist for the language indexes of the settings and stay empty).
#include <array>
#include <string>

// Language indexes (GuiLanguage, ReportLanguage, the choices of the language dialog): the
// first three have texts and interfaces of their own.
enum LanguageIndex {
  kLanguageEnglish = 0,
  kLanguageGerman = 1,
  kLanguageCroatian = 2,
  kLanguagePolish = 3,
  kLanguageCzech = 4,
  kLanguageItalian = 5,
  kLanguageNone = 6,  // the dialog's "Keine": no default language
};

// The language column and decimal separator a text is made with: the interface's for the
// windows, the report language's for the report.
struct TextForm {
  int language = kLanguageGerman;
  char separator = ',';
};

class Language {
public:
  static constexpr int kColumns = 15;

  void SetText(const std::string& text, int column);
  // Text of one column; empty for a column outside 0 to 14.
  const std::string& GetText(int column) const;

  bool operator==(const Language& other) const = default;

private:
  std::array<std::string, kColumns> texts_;
};
