#include "app/LanguageChoice.h"
#include "base/TextHelpers.h"

#include <cstdlib>

bool IsLanguageKey(std::string_view key) { return key == "-de" || key == "-en" || key == "-us" || key == "-hr"; }

namespace {

const char* const kEnglishLibrary = "montak.en.xrs";
const char* const kCroatianLibrary = "montak.hr.xrs";

}  // namespace

bool AsksForLanguage(std::string_view commandLine, std::string_view start) {
  return commandLine.empty() && start.empty();
}

std::string LanguageKey(std::string_view commandLine, std::string_view start) {
  std::string key(commandLine.substr(0, 3));
  if (!IsLanguageKey(key) && IsLanguageKey(start)) key = start;
  return key;
}

LanguageChoice LanguageFromKey(std::string_view key) {
  if (key == "-en" || key == "-us") return {kLanguageEnglish, kEnglishLibrary};
  if (key == "-hr") return {kLanguageCroatian, kCroatianLibrary};
  return {kLanguageGerman, ""};
}

LanguageChoice LanguageFromDialog(int choice) {
  if (choice == kLanguageEnglish) return {kLanguageEnglish, kEnglishLibrary};
  if (choice == kLanguageCroatian) return {kLanguageCroatian, kCroatianLibrary};
  return {kLanguageGerman, ""};
}

std::string StartSwitchForChoice(int choice) {
  static const char* const kSwitches[] = {"-en", "-de", "-hr", "-pl", "-cz", "-it"};
  return choice >= 0 && choice < 6 ? kSwitches[choice] : "";
}

int PreselectedLanguage(std::string_view localeName) {
  // The language part ends at the territory, code set or modifier.
  const std::string_view lang = localeName.substr(0, localeName.find_first_of("_.@-"));
  const std::string lower = AsciiLower(lang);
  if (lower == "cs") return kLanguageCzech;
  if (lower == "de") return kLanguageGerman;
  if (lower == "it") return kLanguageItalian;
  if (lower == "pl") return kLanguagePolish;
  if (lower == "hr" || lower == "sr" || lower == "bs") return kLanguageCroatian;
  return kLanguageEnglish;
}

std::string UserLocaleName() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value && *value) return value;
  }
  return "";
}
