#pragma once

#include "Scenario.h"
#include "ScenarioPrinter.h"

#include <filesystem>
#include <stdexcept>

// The plug-in library could not be loaded at all (missing, not a library): a
// fault of the installation, not an event of the scenario.
class PluginLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays one scenario in the stand-in server: a fresh framework and world, the
// plug-in library loaded as the host loads it, each step in turn, and at the
// end a detach if the plug-in is still attached, as a server shutdown does.
// Raises PluginLibraryError when the plug-in library cannot be loaded, and
// std::filesystem::filesystem_error when its framework directory cannot be made.
void PlayScenario(const Scenario& scenario, const std::filesystem::path& pluginLibrary, ScenarioPrinter& printer);
