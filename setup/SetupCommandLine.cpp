/*
 * Reads the setup switches from the arguments and picks one kind of run from them; SetupHelpText
 * is the text shown for -h.
 */
#include "SetupCommandLine.h"

SetupSwitches ReadSetupSwitches(const std::vector<std::string>& args) {
  SetupSwitches s;
  s.empty = args.empty();
  bool t5 = false, t10 = false, t20 = false, t40 = false;
  // Each unknown word is kept in unknown, which makes the run invalid unless -h is given.
  for (const std::string& a : args) {
    if (a == "-s") s.silent = true;
    else if (a == "-u") s.uninstall = true;
    else if (a == "-au") s.autoUninstall = true;
    else if (a == "-ru") s.remoteUninstall = true;
    else if (a == "-h") s.help = true;
    else if (a == "-t5") t5 = true;
    else if (a == "-t10") t10 = true;
    else if (a == "-t20") t20 = true;
    else if (a == "-t40") t40 = true;
    else s.unknown.push_back(a);
  }
  // The later tests overwrite the earlier ones, so the longest wait given wins: "-t20 -t5" gives
  // 20000 ms.
  if (t5) s.waitMs = 5000;
  if (t10) s.waitMs = 10000;
  if (t20) s.waitMs = 20000;
  if (t40) s.waitMs = 40000;
  return s;
}

SetupRun ChooseSetupRun(const SetupSwitches& s) {
  // The order decides: -h beats everything, an unknown word beats -ru, -ru beats -u, and a line of
  // only "-au" or "-t5" is invalid.
  if (s.help) return SetupRun::kHelp;
  if (!s.unknown.empty()) return SetupRun::kInvalid;
  if (s.remoteUninstall) return SetupRun::kRemoteUninstall;
  if (s.empty) return SetupRun::kInstall;
  if (s.uninstall) return SetupRun::kUninstall;
  if (s.silent) return SetupRun::kInstall;
  return SetupRun::kInvalid;
}

std::string SetupHelpText() {
  return "\nInstalls or uninstalls MONTAK Design"
         "\nsetup -h         help"
         "\nsetup -s         silently install"
         "\nsetup -s -au     silently install, automatically uninstall old Release, wait for 3s (-t5=5s -t10=10s -t20=20s)"
         "\nsetup -u         uninstall"
         "\nsetup -s -u      silently uninstall"
         "\nsetup -ru        remotely uninstall"
         "\nsetup -s -ru     silently remotely uninstall"
         "\nAlways install from installation directory (e.g. from a CD or a download)"
         "\nAlways remotely uninstall from installation directory (e.g. from a CD or a download)"
         "\nAlways uninstall from application directory (e.g. /opt/montak)\n";
}
