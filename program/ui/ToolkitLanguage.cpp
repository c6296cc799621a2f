#include "ui/ToolkitLanguage.h"

#include <libintl.h>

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
  // The system's own words (a full disk, a file that is not there) go into the program's
  // messages, which are UTF-8 throughout: the C library gives them in UTF-8 whatever character
  // set the environment's locale has (in the C locale, "Auf dem Ger?t ...").
  bind_textdomain_codeset("libc", "UTF-8");
}
