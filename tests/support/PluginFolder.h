#pragma once

#include "support/TemporaryFolder.h"

#include <filesystem>
#include <string>

// A framework directory of its own for one test, with the plug-in's folder
// "ArkApi/Plugins/Quillmoor/" in it, removed again when the test ends.
class PluginFolder {
public:
    PluginFolder();

    const std::filesystem::path& Root() const { return folder.Path(); }
    std::filesystem::path ConfigPath() const;
    void WriteConfig(const std::string& text) const;
    void RemoveConfig() const;

private:
    TemporaryFolder folder;
};
