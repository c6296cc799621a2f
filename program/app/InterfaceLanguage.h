#pragma once
// The number form and the code of the interface language (GuiLanguage).
#include <string>

// Numbers on screen and in the report take the decimal separator of the interface
// language: "," for German, Croatian, Polish, Czech and Italian, "." for English and any
// other index. No process locale is ever set: this only chooses the separator that
// FormatNumber puts in (CMONTAKApp::DecimalSeparator).
char DecimalSeparatorOf(int language);
// Separator of the current interface language (GuiLanguage).
void SetNumberLocale();
// "." whatever the interface language, for texts made in the file form (version texts).
void SetEnglishNumberLocale();
// Two-letter code of an interface language: "en", "de", "hr"; empty for any other index.
std::string LanguageCodeOf(int language);
// The code of the interface language of the run (GuiLanguage).
std::string GetLanguageCode();

// FormatNumber (base/NumberFormat.h) with the decimal separator of the interface language
// (CMONTAKApp::DecimalSeparator, set by SetNumberLocale).
std::string FormatNumber(double value, int decimals = 2, bool keepBlank = false);
