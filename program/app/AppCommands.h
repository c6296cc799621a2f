#pragma once
// The parts of the application's commands that need no window: the recent-file list, the
// default company header, the command line of a restart and the language switch of the
// language commands.
#include <string>
#include <vector>

class ProgramInfo;
class SettingsStore;

// The most recently used files, newest first, at most kMaxRecentFiles.
class RecentFileList {
public:
  static constexpr int kMaxRecentFiles = 8;
  // The path, made absolute, becomes the first entry (an entry of the same path moves up).
  void Add(const std::string& path);
  // Entry i leaves the list; nothing for an index outside it.
  void Remove(int i);
  int GetCount() const { return static_cast<int>(files_.size()); }
  // Entry i; an empty text for any index outside the list.
  std::string GetFileName(int i) const;

  // The list between runs: the strings "File1" to "File8" under key, newest first. Reading
  // replaces the list by the stored entries that are not empty, in their order (a path
  // stored twice counts once, at its first place); writing replaces every value under key.
  void Load(const SettingsStore& store, const std::string& key);
  void Save(SettingsStore& store, const std::string& key) const;
  // Makes again on stored (the list as the settings file holds it now, which another
  // running program may have changed) what was done to this list since it was read: the
  // entries added or moved up, in their order, and the entries removed. stored then counts
  // as read: it remembers no changes of its own.
  void MergeInto(RecentFileList& stored) const;

private:
  std::vector<std::string> files_;
  // What was done since the list was read: paths added (the last one newest) and removed.
  std::vector<std::string> added_;
  std::vector<std::string> removed_;
};

// A path cut to at most maxLength characters for a menu: the whole path when it fits, else
// the root, ".../" and as many of the last folders as fit before the file name, else the
// file name alone (however long).
std::string AbbreviatePath(const std::string& path, int maxLength);
// Label of recent-file item i (from 0) of the classic File menus: "&1 " and the path cut to
// 30 characters, with "&" in the path doubled so that it shows as itself.
std::string RecentFileMenuLabel(int i, const std::string& path);

// The default company header: firm, hotline, e-mail and web line 0, joined by " ▪ ".
std::string DefaultCompanyHeader(const ProgramInfo& info);
// The stored header when it is not empty, else the default one.
std::string CompanyHeaderOf(const std::string& stored, const ProgramInfo& info);
// An edited header as it is stored: at most 250 characters (UTF-8 code points).
std::string LimitCompanyHeader(const std::string& edited);

// GuiLanguage of a language switch: "-de" 1, "-en" 0, "-hr" 2; current for any other text.
int GuiLanguageOfSwitch(const std::string& languageSwitch, int current);
// The argument vector of a restart: the program file, "-" with the language code and the
// document to open again (none when empty).
std::vector<std::string> RestartArguments(const std::string& program, const std::string& languageCode,
                                          const std::string& document = std::string());
