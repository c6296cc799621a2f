/*
 * Keeps the recent-file list and builds the texts and arguments behind the application's commands.
 * RecentFileList holds the shown entries plus two records of what was added and removed since
 * Load. Add and Remove update the entries and those records together, and Save writes only the
 * entries. MergeInto replays the records on a list freshly loaded from the store, so entries
 * another running program wrote are not lost. The free functions shorten paths for menu labels,
 * pick or cap the company header, map a language switch and build a restart's argument list.
 */
#include "app/AppCommands.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/ProgramInfo.h"
#include "app/SettingsStore.h"
#include "model/Language.h"

namespace {

// Characters (UTF-8 code points) of a text.
int CharacterCount(const std::string& text) {
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "ü" is 0xC3 0xBC, and only
  // 0xC3 counts, so "Süd" gives 3 for its 4 bytes.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string RecentValueName(int i) { return "File" + std::to_string(i + 1); }

}  // namespace

void RecentFileList::Add(const std::string& path) {
  if (path.empty()) return;
  // The list outlives the run, so a path relative to today's working folder is made whole.
  std::error_code error;
  // On failure the path is kept as given.
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // lexically_normal folds "." and ".." segments, so "x/../Wall.mtk" and "Wall.mtk" in the same
  // folder compare equal in the duplicate check below.
  const std::string full = error ? path : absolute.lexically_normal().string();
  // Erasing before inserting at the front moves an existing entry up instead of listing it twice.
  files_.erase(std::remove(files_.begin(), files_.end(), full), files_.end());
  files_.insert(files_.begin(), full);
  // A path removed earlier and now added again counts only as added; pushed at the end, it is the
  // newest in added_.
  added_.erase(std::remove(added_.begin(), added_.end(), full), added_.end());
  removed_.erase(std::remove(removed_.begin(), removed_.end(), full), removed_.end());
  added_.push_back(full);
  // Trimming drops the oldest shown entries but leaves added_ whole; MergeInto trims the merged
  // list again.
  if (files_.size() > static_cast<std::size_t>(kMaxRecentFiles)) files_.resize(kMaxRecentFiles);
}

void RecentFileList::Remove(int i) {
  if (i < 0 || i >= GetCount()) return;
  // The path is copied before the erase, because erasing invalidates a reference into files_.
  const std::string path = files_[static_cast<std::size_t>(i)];
  files_.erase(files_.begin() + i);
  // Dropped from added_, so a later merge does not bring the entry back.
  added_.erase(std::remove(added_.begin(), added_.end(), path), added_.end());
  removed_.push_back(path);
}

void RecentFileList::Load(const SettingsStore& store, const std::string& key) {
  // Clearing both records makes the loaded list count as unchanged.
  files_.clear();
  added_.clear();
  removed_.clear();
  for (int i = 0; i < kMaxRecentFiles; ++i) {
    const std::string path = store.GetString(key, RecentValueName(i)).value_or("");
    // A missing value reads as empty and is skipped, so gaps close up: File1 and File3 set give
    // two entries.
    if (!path.empty() && std::find(files_.begin(), files_.end(), path) == files_.end()) files_.push_back(path);
  }
}

void RecentFileList::Save(SettingsStore& store, const std::string& key) const {
  // Removing the whole key first keeps values from an earlier, longer list from outliving this
  // one.
  store.RemoveKey(key);
  for (int i = 0; i < GetCount(); ++i) store.SetString(key, RecentValueName(i), files_[static_cast<std::size_t>(i)]);
}

void RecentFileList::MergeInto(RecentFileList& stored) const {
  // Removals come first, then additions in their order, each moved to the front, so the newest
  // ends first: added_ {A, B} on stored {C, A} gives {A, C}, then {B, A, C}.
  for (const std::string& path : removed_)
    stored.files_.erase(std::remove(stored.files_.begin(), stored.files_.end(), path), stored.files_.end());
  for (const std::string& path : added_) {
    stored.files_.erase(std::remove(stored.files_.begin(), stored.files_.end(), path), stored.files_.end());
    stored.files_.insert(stored.files_.begin(), path);
  }
  if (stored.files_.size() > static_cast<std::size_t>(kMaxRecentFiles)) stored.files_.resize(kMaxRecentFiles);
  stored.added_.clear();
  stored.removed_.clear();
}

// Example: "/a/bb/cc/Wall.mtk" (17 characters) with maxLength 14 tries "/.../bb/cc/Wall.mtk" (19),
// then "/.../cc/Wall.mtk" (16), and returns "/.../Wall.mtk" (13).
std::string AbbreviatePath(const std::string& path, int maxLength) {
  if (CharacterCount(path) <= maxLength) return path;
  const std::filesystem::path whole(path);
  const std::string name = whole.filename().string();
  const std::string root = whole.root_path().string();
  std::vector<std::string> folders;
  for (const auto& part : whole.relative_path().parent_path()) folders.push_back(part.string());
  // Leading folders give way to "..." one by one.
  for (std::size_t first = 1; first <= folders.size(); ++first) {
    std::string cut = root + "...";
    for (std::size_t i = first; i < folders.size(); ++i) cut += "/" + folders[i];
    cut += "/" + name;
    if (CharacterCount(cut) <= maxLength) return cut;
  }
  return name;
}

std::string RecentFileMenuLabel(int i, const std::string& path) {
  constexpr int kMaxShown = 30;
  // "&" before the number makes it the item's mnemonic key.
  std::string label = "&" + std::to_string(i + 1) + " ";
  for (char c : AbbreviatePath(path, kMaxShown)) {
    if (c == '&') label += '&';
    label += c;
  }
  return label;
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
  // Only these exact lower-case switches change the language; "-pl" or "-DE" keeps current.
  if (languageSwitch == "-de") return kLanguageGerman;
  if (languageSwitch == "-en") return kLanguageEnglish;
  if (languageSwitch == "-hr") return kLanguageCroatian;
  return current;
}

std::vector<std::string> RestartArguments(const std::string& program, const std::string& languageCode,
                                          const std::string& document) {
  // The program file comes first, as the argument vector's element 0.
  std::vector<std::string> arguments = {program, "-" + languageCode};
  if (!document.empty()) arguments.push_back(document);
  return arguments;
}
