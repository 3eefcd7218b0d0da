#pragma once

#include <filesystem>

// The directory that holds the running program's own file, where the build
// puts the plug-in library beside it.
std::filesystem::path ProgramDirectory();
