#pragma once
// The parts of the application's commands that need no window: the recent-file list, the
// default company header, the command line of a restart and the language switch of the
// language commands.
#include <string>
#include <vector>

class ProgramInfo;

// The most recently used files, newest first, at most kMaxRecentFiles.
class RecentFileList {
public:
  static constexpr int kMaxRecentFiles = 8;
  // The path becomes the first entry (an entry of the same path moves up).
  void Add(const std::string& path);
  int GetCount() const { return static_cast<int>(files_.size()); }
  // Entry i; an empty text for any index outside the list.
  std::string GetFileName(int i) const;

private:
  std::vector<std::string> files_;
};

// The default company header: firm, hotline, e-mail and web line 0, joined by " ▪ ".
std::string DefaultCompanyHeader(const ProgramInfo& info);
// The stored header when it is not empty, else the default one.
std::string CompanyHeaderOf(const std::string& stored, const ProgramInfo& info);
// An edited header as it is stored: at most 250 characters (UTF-8 code points).
std::string LimitCompanyHeader(const std::string& edited);

// GuiLanguage of a language switch: "-de" 1, "-en" 0, "-hr" 2; current for any other text.
int GuiLanguageOfSwitch(const std::string& languageSwitch, int current);
// The argument vector of a restart: the program file and "-" with the language code.
std::vector<std::string> RestartArguments(const std::string& program, const std::string& languageCode);
