#pragma once

#include "AsaApi/HostExport.h"

#include <stdexcept>
#include <string>

namespace Standin {

// The system's loader failed the attach notification (Windows: DllMain returned
// FALSE) and has already delivered the detach and unloaded the library.
class PluginAttachFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads a plug-in library into the process and delivers the attach and detach
// notifications as the operating system would.
class ASAAPI_API PluginLoader {
public:
    PluginLoader() = default;
    PluginLoader(const PluginLoader&) = delete;
    PluginLoader& operator=(const PluginLoader&) = delete;
    ~PluginLoader();

    // Loads the library and attaches it. An exception that leaves the attach
    // notification reaches the caller; the library then stays loaded, so that a
    // detach can still be delivered, as a host may do. Such an exception may be
    // of the library's making: the caller lets go of it before it detaches. On Windows the system's
    // loader decides instead: an attach that fails (returns FALSE) gets the
    // detach at once, the library is unloaded, and this throws PluginAttachFailed.
    // Any other failure to load throws std::runtime_error with the loader's error.
    void Attach(const std::string& libraryPath);
    // Detaches and unloads the library; nothing happens when none is loaded. An
    // exception from the detach is thrown again as std::runtime_error with its
    // text, once the library is gone.
    void Detach();
    bool IsLoaded() const { return handle != nullptr; }

    // The plug-in library's file name on this platform.
    static std::string LibraryFileName(const std::string& pluginName);

private:
    void* handle = nullptr;
};

} // namespace Standin
