#include "ui/ToolkitLanguage.h"

#include <wx/translation.h>

#include <clocale>
#include <cstdlib>

void UseToolkitLanguage(const std::string& code) {
  const bool english = code.empty() || code == "en";
  // wx's stock labels (wxGetStockLabel) and the texts of its own dialogs.
  auto* translations = new wxTranslations;
  translations->SetLanguage(english ? wxString("en") : wxString::FromUTF8(code));
  if (!english) translations->AddStdCatalog();  // none for a language wx does not translate
  wxTranslations::Set(translations);
  // GTK's texts (gettext): English in the C locale, which ignores LANGUAGE.
  if (english) {
    std::setlocale(LC_MESSAGES, "C");
  } else {
    const std::string region = code == "hr" ? "HR" : code == "de" ? "DE" : "";
    const std::string name = code + "_" + region + ".UTF-8";
    if (region.empty() || !std::setlocale(LC_MESSAGES, name.c_str())) std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", code.c_str(), 1);
  }
  std::setlocale(LC_NUMERIC, "C");
}
