#include "app/SavePath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "app/MONTAK.h"
#include "base/Messages.h"

std::string WithExtensionAsked(const std::string& chosen, const std::string& extension) {
  if (chosen.empty()) return chosen;
  // A name with the type's extension (in any case) stays; any other extension is part of the
  // name ("v1.2" becomes "v1.2.mtk"), and a dot at its end goes ("victim." becomes
  // "victim.mtk"): a file without the type's extension is hidden by the open dialogs.
  const std::string typed = std::filesystem::path(chosen).extension().string();
  if (std::equal(typed.begin(), typed.end(), extension.begin(), extension.end(),
                 [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
    return chosen;
  std::string path = chosen;
  while (!path.empty() && path.back() == '.' && path.size() > path.rfind('/') + 2) path.pop_back();
  path += extension;
  // Whatever stands at the name (a link too, even one that leads nowhere) is asked about.
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return path;
  const std::string name = std::filesystem::path(path).filename().string();
  const bool english = theApp().GuiLanguage == kLanguageEnglish;
  const bool replace =
      Messages().Question(english ? name + " already exists. Replace it?" : name + " ist bereits vorhanden. Ersetzen?");
  return replace ? path : std::string();
}
