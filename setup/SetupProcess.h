#pragma once
// Other programs the installer runs and waits for: an older installation's setup and the
// updates of the MIME and desktop databases. Always an argument vector, no shell, no search
// along PATH.
#include <string>
#include <vector>

// Runs argv[0] with the arguments and waits for it. The exit status, or −1 when it could
// not be started or did not end normally. quiet: its output goes to /dev/null.
int RunAndWait(const std::vector<std::string>& argv, bool quiet);

struct SetupPlaces;
// Rebuilds the MIME database (update-mime-database) and the desktop database
// (update-desktop-database) of the places' data folder from the packages and entries they
// hold now, where those folders exist. False when a tool could not be run or failed.
bool UpdateTypeDatabases(const SetupPlaces& places);
