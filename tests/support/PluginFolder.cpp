#include "support/PluginFolder.h"

#include <fstream>
#include <random>

PluginFolder::PluginFolder()
{
    std::random_device random;
    root = std::filesystem::temp_directory_path() / ("quillmoor-test-" + std::to_string(random()));
    std::filesystem::create_directories(root / "ArkApi" / "Plugins" / "Quillmoor");
}

PluginFolder::~PluginFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

std::filesystem::path PluginFolder::ConfigPath() const
{
    return root / "ArkApi" / "Plugins" / "Quillmoor" / "config.json";
}

void PluginFolder::WriteConfig(const std::string& text) const
{
    std::ofstream file(ConfigPath(), std::ios::binary | std::ios::trunc);
    file << text;
}

void PluginFolder::RemoveConfig() const { std::filesystem::remove(ConfigPath()); }
