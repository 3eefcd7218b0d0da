#pragma once

#include "AsaApi/PluginFolders.h"
#include "identity/PluginIdentity.h"

#include <string>

// Where config.json lives below a framework directory:
// "<directory>/ArkApi/Plugins/Quillmoor/config.json", joined exactly as written.
// Free of the host, so the operator's checker finds the file the plug-in reads.
inline std::string ConfigPathIn(const std::string& frameworkDirectory)
{
    return frameworkDirectory + "/" + AsaApi::kPluginsFolder + "/" + PluginIdentity::kName + "/config.json";
}

// Where the plug-in reads config.json: below the framework's current directory.
std::string GetConfigPath();
