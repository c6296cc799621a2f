#pragma once
// The choice of the interface language at start-up: from the command line, else from the
// stored default switch (AppSettings Start), else (first start) from the language dialog,
// preselected from the user's system language.
#include <string>
#include <string_view>

#include "model/Language.h"  // LanguageIndex: the dialog's choices, the first three also GuiLanguage

// What start-up does with a chosen language.
struct LanguageChoice {
  int guiLanguage = kLanguageGerman;  // 0 English, 1 German, 2 Croatian
  std::string library;                // resource archive to load, empty: German built in
  bool operator==(const LanguageChoice&) const = default;
};

// One of the language switches "-de", "-en", "-us", "-hr".
bool IsLanguageKey(std::string_view key);
// True at the first start: the command line and the stored switch are both empty.
bool AsksForLanguage(std::string_view commandLine, std::string_view start);
// First three characters of the command line (fewer when it is shorter); the stored switch
// instead when those are none of "-de", "-en", "-us", "-hr" and the switch is one of them.
std::string LanguageKey(std::string_view commandLine, std::string_view start);
// "-en"/"-us": English with its archive; "-hr": Croatian with its archive; else German.
LanguageChoice LanguageFromKey(std::string_view key);
// Dialog choice 0 English, 2 Croatian with their archives; every other choice German.
LanguageChoice LanguageFromDialog(int choice);
// Stored switch for a dialog choice with "Standard" ticked: "-en", "-de", "-hr", "-pl",
// "-cz", "-it" for 0 to 5; empty for any other choice.
std::string StartSwitchForChoice(int choice);

// Dialog preselection from a locale name such as "pl_PL.UTF-8": its language part decides
// as the primary language of the Windows interface language did: cs 4, de 1, it 5, pl 3,
// hr (and sr, bs, which share Croatian's primary id) 2, anything else 0.
int PreselectedLanguage(std::string_view localeName);
// The user's locale for messages: the first non-empty of $LC_ALL, $LC_MESSAGES, $LANG.
std::string UserLocaleName();
