#pragma once
// The command line as start-up sees it. Words starting with "-" are switches: the language
// switches and "-init" are read by start-up itself and otherwise ignored, as is any switch
// the program does not know. The first other word is the document to open. ("/" starts an
// absolute path here, never a switch.)
#include <string>
#include <vector>

struct CommandLineInfo {
  enum class ShellCommand { FileNew, FileOpen };
  ShellCommand Command = ShellCommand::FileNew;
  std::string FileName;  // the document to open (FileOpen)
};

// The arguments after the program name joined by single blanks: the text the language
// choice and the init-only test read.
std::string CommandLineText(const std::vector<std::string>& args);
CommandLineInfo ParseCommandLine(const std::vector<std::string>& args);
// The whole command line is exactly "-init" (case matters).
bool IsInitOnlyRun(const std::string& commandLine);
