#pragma once

#include "AsaApi/AsaApi.h"

#include <map>
#include <string>
#include <vector>

namespace Standin {

// The framework's hook registry over the game's item functions. The game calls
// each function through Target(), so an installed detour runs in its place.
class ASAAPI_API HookRegistry : public AsaApi::IHooks {
public:
    HookRegistry();

    bool RemoveHook(const std::string& name, void* detour) override;
    bool InstallHook(const std::string& name, void* detour, void** original) override;

    template <typename Function>
    Function Target(const std::string& name) const
    {
        return reinterpret_cast<Function>(TargetAddress(name));
    }
    void* TargetAddress(const std::string& name) const;
    bool IsHooked(const std::string& name) const;
    // Every hook removed; the game's functions are called directly again.
    void Clear();

private:
    struct HookedFunction {
        void* original = nullptr;
        // Installed detours, each with what its slot received, oldest first.
        std::vector<std::pair<void*, void*>> detours;
    };
    std::map<std::string, HookedFunction> functions;
};

} // namespace Standin
