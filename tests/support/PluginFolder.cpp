/*
 * Gives a test a temporary folder in which the config file's parent directories already exist,
 * because the folder's Write creates none and throws without them.
 */
#include "support/PluginFolder.h"

#include "HostedPlugin.h"

namespace {

const std::filesystem::path kConfigFile = Standin::HostedConfigFile("");

} // namespace

PluginFolder::PluginFolder() : folder("quillmoor-test")
{
    std::filesystem::create_directories(ConfigPath().parent_path());
}

std::filesystem::path PluginFolder::ConfigPath() const { return Root() / kConfigFile; }

void PluginFolder::WriteConfig(const std::string& text) const { folder.Write(kConfigFile, text); }

void PluginFolder::RemoveConfig() const { std::filesystem::remove(ConfigPath()); }
