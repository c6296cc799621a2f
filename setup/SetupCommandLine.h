#pragma once
// The installer's command line: switches, the run they choose and the wait time.
#include <string>
#include <vector>

// Each switch is a whole argument; an argument that is none of them is unknown (a folder
// holding "-u" in its name is no uninstall, and "-t50" is no wait switch).
struct SetupSwitches {
  bool silent = false;           // "-s"
  bool uninstall = false;        // "-u"
  bool autoUninstall = false;    // "-au"
  bool remoteUninstall = false;  // "-ru"
  bool help = false;             // "-h"
  // "-t5", "-t10", "-t20", "-t40" in ms; 3000 without one. Accepted for older command
  // lines only: the removal of an older installation is waited for to its end.
  int waitMs = 3000;
  std::vector<std::string> unknown;  // every argument that is no switch
  bool empty = true;                 // no argument at all
};

// Reads the arguments after the program name. The wait switches are tested in the order
// -t5, -t10, -t20, -t40, so the last of that order on the line wins.
SetupSwitches ReadSetupSwitches(const std::vector<std::string>& args);

enum class SetupRun {
  kHelp,             // "-h": the help text, nothing else
  kRemoteUninstall,  // "-ru": the installed copy found through its uninstall entry
  kInstall,          // no argument, or "-s" without "-u"
  kUninstall,        // "-u": the installation in the setup program's own folder
  kInvalid,          // anything else, and every line with an unknown argument
};

SetupRun ChooseSetupRun(const SetupSwitches& s);

// The help text of "-h", as one piece.
std::string SetupHelpText();
