#pragma once
// A run of setup with its windows: the setup-language question first, then the wizard, the
// uninstall question or the questions about an installed copy.
#include <filesystem>
#include <optional>

#include "SetupCommandLine.h"
#include "SetupPaths.h"

// Inside a running wx application: the run's exit status.
int RunSetupWindows(const SetupSwitches& sw, const std::filesystem::path& setupFolder, unsigned uid,
                    const EnvLookup& env);

// Starts wx for the run and ends it afterwards; nullopt when env names no display (DISPLAY,
// WAYLAND_DISPLAY) or it cannot be opened.
std::optional<int> RunSetupWithWindows(const char* programName, const SetupSwitches& sw,
                                       const std::filesystem::path& setupFolder, unsigned uid, const EnvLookup& env);
