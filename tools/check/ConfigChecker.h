#pragma once

#include "check/Finding.h"

#include <string>
#include <vector>

// The config.json that a CONFIG argument names: the file itself, or for a
// server folder the file the plug-in reads below it
// ("<folder>/ArkApi/Plugins/Quillmoor/config.json").
std::string ConfigFileFor(const std::string& argument);

// Everything the checker finds in the file at `path`, in the order of the file.
// The file is read, parsed and compiled by the plug-in's own code, so what is an
// error and what the plug-in does with each part is what the plug-in would do.
std::vector<Finding> CheckConfigFile(const std::string& path);
