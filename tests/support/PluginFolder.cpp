#include "support/PluginFolder.h"

namespace {

const std::filesystem::path kConfigFile = std::filesystem::path("ArkApi") / "Plugins" / "Quillmoor" / "config.json";

} // namespace

PluginFolder::PluginFolder() : folder("quillmoor-test")
{
    std::filesystem::create_directories(ConfigPath().parent_path());
}

std::filesystem::path PluginFolder::ConfigPath() const { return Root() / kConfigFile; }

void PluginFolder::WriteConfig(const std::string& text) const { folder.Write(kConfigFile, text); }

void PluginFolder::RemoveConfig() const { std::filesystem::remove(ConfigPath()); }
