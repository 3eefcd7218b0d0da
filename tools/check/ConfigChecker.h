#pragma once

#include "check/Finding.h"

#include <string>
#include <vector>

// File names are UTF-8 text here (see Utf8Arguments.h).

// The config.json that a CONFIG argument names: the file itself, or for a
// folder the one the plug-in reads in it or below it. `folderKind` says what
// the folder was taken for ("the plug-in's folder"), empty for a file.
struct ConfigChoice {
    std::string file;
    std::string folderKind;
    // False when a folder led to nothing, and `file` is where the plug-in
    // would read it were the folder the server's.
    bool found = true;
};
// A folder is looked in as, in this order: the plug-in's folder
// (<folder>/config.json), the server's folder, where the framework runs
// (<folder>/ArkApi/Plugins/Quillmoor/config.json), the framework's plug-ins
// folder, the framework's own folder, and the server's top folder
// (<folder>/ShooterGame/Binaries/Win64/...). A folder with none of them is
// taken for the server's folder.
ConfigChoice ConfigFileFor(const std::string& argument);

// Everything the checker finds in the file at `path`, in the order of the file.
// The file is read, parsed and compiled by the plug-in's own code, so what is an
// error and what the plug-in does with each part is what the plug-in would do.
std::vector<Finding> CheckConfigFile(const std::string& path);
