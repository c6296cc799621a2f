#include "app/CommandLineInfo.h"

std::string CommandLineText(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& a : args) {
    if (!text.empty()) text.push_back(' ');
    text += a;
  }
  return text;
}

CommandLineInfo ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineInfo info;
  for (const std::string& a : args) {
    if (a.empty() || a[0] == '-') continue;
    info.Command = CommandLineInfo::ShellCommand::FileOpen;
    info.FileName = a;
    break;
  }
  return info;
}

bool IsInitOnlyRun(const std::string& commandLine) { return commandLine == "-init"; }
