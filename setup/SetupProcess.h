#pragma once
// Other programs the installer runs and waits for: an older installation's setup and the
// MIME database update. Always an argument vector, no shell, no search along PATH.
#include <string>
#include <vector>

// Runs argv[0] with the arguments and waits for it. The exit status, or −1 when it could
// not be started or did not end normally. quiet: its output goes to /dev/null.
int RunAndWait(const std::vector<std::string>& argv, bool quiet);
