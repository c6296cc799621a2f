#pragma once
// Starting other programs: the help and licence pages, the report in a browser, a new
// instance of the program after a change of the interface language. A program is started
// from an argument vector, never through a shell: no quotes, no empty argument, no search
// along PATH, and the caller does not wait for it.
#include <string>
#include <vector>

// What StartProgram does with its four texts.
struct ProgramCall {
  enum class Kind {
    Spawn,      // start arguments[0] with the arguments
    OwnWindow,  // show uri in the program's own HTML window
    Refused,    // nothing starts; error says why
  };
  Kind kind = Kind::Refused;
  std::vector<std::string> arguments;  // Spawn: program, option (when given), file (when given)
  std::string uri;                     // OwnWindow: the page's file URI with its anchor
  std::string error;                   // Refused: the warning
};

// The page a help topic names: the topic ("systems.htm#corbel") is a page of the help
// file's folder, with an optional anchor after "#". False when the topic leaves that
// folder (an absolute path, "..") or there is no file to take the folder from.
bool ResolveTopic(const std::string& file, const std::string& topic, std::string& page, std::string& anchor);

// The call for file, program, option and topic as StartProgram makes it, without starting
// anything. An empty program or the installed browser (defaultBrowser) is the program's own
// HTML window. Any other program must be an existing executable regular file; else the call
// is refused with "Error %d, cannot start browser %s, %s, %s, %s" (errno, program and the
// three arguments). A file with an anchor goes to a started program as its file URI.
ProgramCall MakeProgramCall(const std::string& file, const std::string& program, const std::string& option,
                            const std::string& topic, const std::string& defaultBrowser);

// Starts program with option and file (Spawn), or shows the page in the program's own
// HTML window (CMONTAKApp::OpenInOwnWindow). True when it started or the window took the
// page; false after a warning (ShowWarning) otherwise.
bool StartProgram(const std::string& file, const std::string& program, const std::string& option,
                  const std::string& topic);

// Starts arguments[0] (an absolute path) with the arguments, without waiting. False with
// errno set when the program could not be started.
bool SpawnProgram(const std::vector<std::string>& arguments);
// Collects the programs started here that have ended, so that none stays a zombie
// process; gives the number still running. Every start sweeps first; the user interface
// may also call it when idle. Only the programs started here are looked at.
int ReapStartedPrograms();

// Opens a path with the desktop's default application (CMONTAKApp::OpenWithDefaultApplication).
// False after the warning "Error, cannot open file %s" when it cannot.
bool OpenWithShell(const std::string& path);

// The running program's file (/proc/self/exe); empty when it cannot be read.
std::string RunningProgramPath();
