/*
 * Builds a throwaway framework tree under the system's temporary directory and takes it down
 * again. The constructor fixes the paths and creates the folder, and the config methods rely on
 * both.
 */
#include "FrameworkDirectory.h"

#include "HostedPlugin.h"
#include "PluginLoader.h"

#include <fstream>
#include <random>
#include <stdexcept>

FrameworkDirectory::FrameworkDirectory(const std::filesystem::path& pluginLibrary)
{
    std::random_device random;
    root = std::filesystem::temp_directory_path() / ("play-scenario-" + std::to_string(random()));
    pluginFolder = Standin::HostedPluginFolder(root);
    library = pluginFolder / Standin::PluginLoader::LibraryFileName(Standin::kHostedPluginName);
    // The destructor does not run for an object whose constructor throws, so a half-made tree has
    // to be removed here.
    try {
        std::filesystem::create_directories(pluginFolder);
        std::filesystem::copy_file(pluginLibrary, library);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
        throw;
    }
}

FrameworkDirectory::~FrameworkDirectory()
{
    // The error code overload keeps a failed removal from throwing out of the destructor, which
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void FrameworkDirectory::WriteConfig(const std::string& text) const
{
    std::ofstream file(pluginFolder / "config.json", std::ios::binary | std::ios::trunc);
    file << text;
    // Flushing here brings a failed open or write to light; the stream's destructor would swallow
    // it.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + (pluginFolder / "config.json").string());
    }
}

// A file that is already gone is no error: remove then just returns false.
void FrameworkDirectory::DeleteConfig() const { std::filesystem::remove(pluginFolder / "config.json"); }
