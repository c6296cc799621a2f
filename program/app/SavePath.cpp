#include "app/SavePath.h"

#include <filesystem>
#include <system_error>

#include "app/MONTAK.h"
#include "base/Messages.h"

std::string WithExtensionAsked(const std::string& chosen, const std::string& extension) {
  if (chosen.empty() || std::filesystem::path(chosen).has_extension()) return chosen;
  const std::string path = chosen + extension;
  // Whatever stands at the name (a link too, even one that leads nowhere) is asked about.
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return path;
  const std::string name = std::filesystem::path(path).filename().string();
  const bool english = theApp().GuiLanguage == kLanguageEnglish;
  const bool replace =
      Messages().Question(english ? name + " already exists. Replace it?" : name + " ist bereits vorhanden. Ersetzen?");
  return replace ? path : std::string();
}
