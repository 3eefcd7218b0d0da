#pragma once

#include <filesystem>
#include <string>

// A framework directory of its own for one test, with the plug-in's folder
// "ArkApi/Plugins/Quillmoor/" in it, removed again when the test ends.
class PluginFolder {
public:
    PluginFolder();
    ~PluginFolder();
    PluginFolder(const PluginFolder&) = delete;
    PluginFolder& operator=(const PluginFolder&) = delete;

    const std::filesystem::path& Root() const { return root; }
    std::filesystem::path ConfigPath() const;
    void WriteConfig(const std::string& text) const;
    void RemoveConfig() const;

private:
    std::filesystem::path root;
};
