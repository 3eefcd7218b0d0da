// Windows delivers the attach and detach notifications itself when a library is
// loaded and freed.
#if defined(_WIN32)
#include "PluginLoader.h"

#include "JournalSink.h"

#include <windows.h>

#include <stdexcept>
#include <string>

namespace Standin {
namespace {

// The path in the ANSI code page, as LoadLibraryA would take it, but widened
// here: LoadLibraryA refuses a path longer than MAX_PATH, LoadLibraryW does not.
std::wstring WidePath(const std::string& path)
{
    const int length = MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), wide.data(), length);
    return wide;
}

} // namespace

PluginLoader::~PluginLoader()
{
    if (handle != nullptr) {
        ReleaseLoggerFormatters();
        FreeLibrary(static_cast<HMODULE>(handle));
    }
}

void PluginLoader::Attach(const std::string& libraryPath)
{
    if (handle != nullptr) {
        throw std::logic_error("a plug-in is already loaded");
    }
    handle = LoadLibraryW(WidePath(libraryPath).c_str());
    if (handle == nullptr) {
        const DWORD error = GetLastError();
        if (error == ERROR_DLL_INIT_FAILED) {
            AbandonLoggerFormatters();
            throw PluginAttachFailed("DllMain failed the attach; Windows delivered the detach and unloaded the "
                                     "library (error " +
                                     std::to_string(error) + ")");
        }
        throw std::runtime_error("cannot load plug-in " + libraryPath + ", error " + std::to_string(error));
    }
}

void PluginLoader::Detach()
{
    if (handle == nullptr) {
        return;
    }
    // The plug-in's logger may have left a formatter of its own in the sinks.
    ReleaseLoggerFormatters();
    FreeLibrary(static_cast<HMODULE>(handle));
    handle = nullptr;
}

std::string PluginLoader::LibraryFileName(const std::string& pluginName) { return pluginName + ".dll"; }

} // namespace Standin
#endif
