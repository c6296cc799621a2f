#include "ui/ToolkitLanguage.h"

#include <clocale>
#include <cstdlib>

void UseToolkitLanguage(const std::string& code) {
  // GTK's texts (gettext): English in the C locale, which ignores LANGUAGE.
  if (code.empty() || code == "en") {
    std::setlocale(LC_MESSAGES, "C");
  } else {
    const std::string region = code == "hr" ? "HR" : code == "de" ? "DE" : "";
    const std::string name = code + "_" + region + ".UTF-8";
    if (region.empty() || !std::setlocale(LC_MESSAGES, name.c_str())) std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", code.c_str(), 1);
  }
  std::setlocale(LC_NUMERIC, "C");
}
