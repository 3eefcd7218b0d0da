#pragma once

#include <filesystem>
#include <string>

// A framework directory of its own for one scenario, laid out as the host's:
// the plug-in library and its config.json in "ArkApi/Plugins/Quillmoor/".
// Removed again when the scenario ends.
class FrameworkDirectory {
public:
    // Creates the directory and copies the plug-in library into it.
    explicit FrameworkDirectory(const std::filesystem::path& pluginLibrary);
    ~FrameworkDirectory();
    FrameworkDirectory(const FrameworkDirectory&) = delete;
    FrameworkDirectory& operator=(const FrameworkDirectory&) = delete;

    const std::filesystem::path& Root() const { return root; }
    // The copy of the plug-in library, as the host loads it.
    const std::filesystem::path& Library() const { return library; }
    void WriteConfig(const std::string& text) const;
    void DeleteConfig() const;

private:
    std::filesystem::path root;
    std::filesystem::path pluginFolder;
    std::filesystem::path library;
};
