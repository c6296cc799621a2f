#include "app/AppCommands.h"

#include <algorithm>

#include "app/ProgramInfo.h"
#include "model/Language.h"

void RecentFileList::Add(const std::string& path) {
  if (path.empty()) return;
  files_.erase(std::remove(files_.begin(), files_.end(), path), files_.end());
  files_.insert(files_.begin(), path);
  if (files_.size() > static_cast<std::size_t>(kMaxRecentFiles)) files_.resize(kMaxRecentFiles);
}

std::string RecentFileList::GetFileName(int i) const {
  if (i < 0 || i >= GetCount()) return {};
  return files_[static_cast<std::size_t>(i)];
}

std::string DefaultCompanyHeader(const ProgramInfo& info) {
  static const std::string kDot = " \xE2\x96\xAA ";  // " ▪ "
  return info.GetFirm() + kDot + info.GetHotline(0) + kDot + info.GetEmail(0) + kDot + info.GetWeb(0);
}

std::string CompanyHeaderOf(const std::string& stored, const ProgramInfo& info) {
  return stored.empty() ? DefaultCompanyHeader(info) : stored;
}

std::string LimitCompanyHeader(const std::string& edited) {
  constexpr int kMaxCharacters = 250;
  int characters = 0;
  for (std::size_t i = 0; i < edited.size(); ++i) {
    // A byte that does not continue a UTF-8 sequence starts a character.
    if ((static_cast<unsigned char>(edited[i]) & 0xC0) != 0x80 && ++characters > kMaxCharacters)
      return edited.substr(0, i);
  }
  return edited;
}

int GuiLanguageOfSwitch(const std::string& languageSwitch, int current) {
  if (languageSwitch == "-de") return kLanguageGerman;
  if (languageSwitch == "-en") return kLanguageEnglish;
  if (languageSwitch == "-hr") return kLanguageCroatian;
  return current;
}

std::vector<std::string> RestartArguments(const std::string& program, const std::string& languageCode) {
  return {program, "-" + languageCode};
}
