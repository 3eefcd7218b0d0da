#pragma once

#include "AsaApi/HostExport.h"

#include <string>

namespace AsaApi {

// The framework's hook registry. Its slots, in the framework's order: the
// destructor, removal, installation.
class IHooks {
public:
    virtual ~IHooks() = default;
    // Takes `detour` away from the host function `name`; false when it was not
    // installed there.
    virtual bool RemoveHook(const std::string& name, void* detour) = 0;
    // Puts `detour` in place of the host function `name` and stores the host's
    // own function in `*original`, which must live as long as the hook: the
    // framework rewrites it whenever the chain of hooks on that function
    // changes. False when the hook could not be installed.
    virtual bool InstallHook(const std::string& name, void* detour, void** original) = 0;
};

ASAAPI_API IHooks& GetHooks();

} // namespace AsaApi
