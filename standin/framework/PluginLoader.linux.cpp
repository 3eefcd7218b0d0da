// Linux has no attach notification: the loader looks up the library's DllMain
// and calls it with the reasons Windows would deliver.
#if !defined(_WIN32)
#include "PluginLoader.h"

#include "JournalSink.h"

#include <dlfcn.h>

#include <stdexcept>

namespace Standin {
namespace {

constexpr unsigned long kProcessDetach = 0;
constexpr unsigned long kProcessAttach = 1;

using EntryPoint = int (*)(void* instance, unsigned long reason, void* reserved);

EntryPoint EntryOf(void* handle)
{
    auto entry = reinterpret_cast<EntryPoint>(dlsym(handle, "DllMain"));
    if (entry == nullptr) {
        throw std::runtime_error("plug-in library has no DllMain");
    }
    return entry;
}

} // namespace

PluginLoader::~PluginLoader()
{
    if (handle != nullptr) {
        ReleaseLoggerFormatters();
        dlclose(handle);
    }
}

void PluginLoader::Attach(const std::string& libraryPath)
{
    if (handle != nullptr) {
        throw std::logic_error("a plug-in is already loaded");
    }
    handle = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = dlerror();
        throw std::runtime_error(std::string("cannot load plug-in: ") + (error != nullptr ? error : libraryPath));
    }
    EntryOf(handle)(handle, kProcessAttach, nullptr);
}

void PluginLoader::Detach()
{
    if (handle == nullptr) {
        return;
    }
    void* loaded = handle;
    handle = nullptr;
    // The library is closed even when its detach throws or it has no entry.
    // The plug-in's logger may have left a formatter of its own in the sinks.
    try {
        EntryOf(loaded)(loaded, kProcessDetach, nullptr);
    } catch (...) {
        ReleaseLoggerFormatters();
        dlclose(loaded);
        throw;
    }
    ReleaseLoggerFormatters();
    dlclose(loaded);
}

std::string PluginLoader::LibraryFileName(const std::string& pluginName) { return pluginName + ".so"; }

} // namespace Standin
#endif
