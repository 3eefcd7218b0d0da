// Windows delivers the attach and detach notifications itself when a library is
// loaded and freed.
#if defined(_WIN32)
#include "PluginLoader.h"

#include <windows.h>

#include <stdexcept>

namespace Standin {

PluginLoader::~PluginLoader()
{
    if (handle != nullptr) {
        FreeLibrary(static_cast<HMODULE>(handle));
    }
}

void PluginLoader::Attach(const std::string& libraryPath)
{
    if (handle != nullptr) {
        throw std::logic_error("a plug-in is already loaded");
    }
    handle = LoadLibraryA(libraryPath.c_str());
    if (handle == nullptr) {
        throw std::runtime_error("cannot load plug-in " + libraryPath + ", error " + std::to_string(GetLastError()));
    }
}

void PluginLoader::Detach()
{
    if (handle == nullptr) {
        return;
    }
    FreeLibrary(static_cast<HMODULE>(handle));
    handle = nullptr;
}

std::string PluginLoader::LibraryFileName(const std::string& pluginName) { return pluginName + ".dll"; }

} // namespace Standin
#endif
