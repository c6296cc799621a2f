#pragma once
// One row of the language table: the same text in every interface language.
// Column i holds the text of the language with index i (0 English, 1 German, 2 Croatian;
// the columns 3 to 14 exist for the language indexes of the settings and stay empty).
#include <array>
#include <string>
#include <vector>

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

// The language column and decimal separator a text is made with, and the language table it
// takes numbered texts from: the interface's for the windows, the report language's for the
// report.
struct TextForm {
  int language = kLanguageGerman;
  char separator = ',';
  const std::vector<Language>* texts = nullptr;
  // Text n in the form's language; empty without a table or beyond it.
  std::string Text(unsigned n) const { return texts && n < texts->size() ? (*texts)[n].GetText(language) : std::string(); }
};
