#include "app/CommandLineInfo.h"

#include "base/TextFile.h"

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
  bool print = false, printTo = false;
  std::vector<std::string> words;
  for (const std::string& a : args) {
    if (info.NotUtf8.empty() && !IsUtf8Text(a)) info.NotUtf8 = a;
    if (a == "-p") print = true;
    else if (a == "-pt") printTo = true;
    else if (!a.empty() && a[0] != '-') words.push_back(a);
  }
  if (words.empty()) return info;
  info.FileName = words[0];
  std::size_t used = 1;
  if (printTo) {
    info.Command = CommandLineInfo::ShellCommand::FilePrintTo;
    if (words.size() > 1) info.PrinterName = words[used++];
  } else if (print) {
    info.Command = CommandLineInfo::ShellCommand::FilePrint;
  } else {
    info.Command = CommandLineInfo::ShellCommand::FileOpen;
  }
  if (info.IsPrint()) info.Unused.assign(words.begin() + static_cast<std::ptrdiff_t>(used), words.end());
  return info;
}

bool IsInitOnlyRun(const std::string& commandLine) { return commandLine == "-init"; }
