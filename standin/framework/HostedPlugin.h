#pragma once

#include "AsaApi/PluginFolders.h"

#include <filesystem>

// The plug-in the stand-in server and the scenario player host, and where it
// lives under a framework directory.
namespace Standin {

inline constexpr const char* kHostedPluginName = "Quillmoor";

inline std::filesystem::path HostedPluginFolder(const std::filesystem::path& frameworkDirectory)
{
    return frameworkDirectory / AsaApi::kPluginsFolder / kHostedPluginName;
}

// The config.json the plug-in reads, at start and on every reload.
inline std::filesystem::path HostedConfigFile(const std::filesystem::path& frameworkDirectory)
{
    return HostedPluginFolder(frameworkDirectory) / "config.json";
}

} // namespace Standin
