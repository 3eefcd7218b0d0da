// Linux has no attach notification: the loader looks up the library's DllMain
// and calls it with the reasons Windows would deliver.
#if !defined(_WIN32)
#include "PluginLoader.h"

#include "JournalSink.h"

#include <dlfcn.h>

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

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
    // What the exception says is copied first, and a copy thrown: the
    // exception itself may be of the library's making, and its code goes with
    // the library. The plug-in's logger may have left a formatter of its own
    // in the sinks, which goes back before the library does.
    std::optional<std::string> failure;
    try {
        EntryOf(loaded)(loaded, kProcessDetach, nullptr);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "the plug-in's detach threw an exception of unknown type";
    }
    ReleaseLoggerFormatters();
    dlclose(loaded);
    if (failure) {
        throw std::runtime_error(*failure);
    }
}

std::string PluginLoader::LibraryFileName(const std::string& pluginName) { return pluginName + ".so"; }

} // namespace Standin
#endif
