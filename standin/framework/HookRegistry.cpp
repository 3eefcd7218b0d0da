/*
 * Keeps the game's own address and a list of detours for each of the four item functions, and
 * hands out the newest detour as the one to call. Clear, which the constructor also runs, fills
 * the map; the other methods only look names up in it, so a name outside it cannot be hooked.
 * Installs and removals go to the journal, refused ones included.
 */
#include "HookRegistry.h"

#include "AsaApi/HostNames.h"
#include "GameWorld.h"
#include "Journal.h"
#include "Standin.h"

#include <algorithm>

namespace Standin {

HookRegistry::HookRegistry() { Clear(); }

void HookRegistry::Clear()
{
    functions.clear();
    functions[HostNames::kRemoveClipAmmo].original = reinterpret_cast<void*>(&GameWorld::GameRemoveClipAmmo);
    functions[HostNames::kUsed].original = reinterpret_cast<void*>(&GameWorld::GameUsed);
    functions[HostNames::kConsumeAmmoItem].original = reinterpret_cast<void*>(&GameWorld::GameConsumeAmmoItem);
    functions[HostNames::kAddItemDurability].original = reinterpret_cast<void*>(&GameWorld::GameAddItemDurability);
}

bool HookRegistry::InstallHook(const std::string& name, void* detour, void** original)
{
    auto found = functions.find(name);
    // The name must also resolve through GetAddress, so one passed to ForgetHostName is refused
    // although its entry exists.
    const bool known = found != functions.end() && ::GetAddress(name) != nullptr;
    GetJournal().Record({{"event", "registry"}, {"operation", "InstallHook"}, {"name", name}, {"accepted", known}});
    if (!known) {
        return false;
    }
    HookedFunction& function = found->second;
    // The new detour receives whatever ran until now: with A installed and then B, A gets the
    // game's function, B gets A, and a call reaches B first.
    void* previous = function.detours.empty() ? function.original : function.detours.back().first;
    *original = previous;
    function.detours.emplace_back(detour, previous);
    return true;
}

bool HookRegistry::RemoveHook(const std::string& name, void* detour)
{
    auto found = functions.find(name);
    bool removed = false;
    if (found != functions.end()) {
        auto& detours = found->second.detours;
        auto installed =
            std::find_if(detours.begin(), detours.end(), [detour](const auto& entry) { return entry.first == detour; });
        if (installed != detours.end()) {
            detours.erase(installed);
            removed = true;
        }
    }
    GetJournal().Record({{"event", "registry"}, {"operation", "RemoveHook"}, {"name", name}, {"accepted", removed}});
    return removed;
}

void* HookRegistry::TargetAddress(const std::string& name) const
{
    // Throws std::out_of_range for a name that Clear did not register.
    const HookedFunction& function = functions.at(name);
    return function.detours.empty() ? function.original : function.detours.back().first;
}

bool HookRegistry::IsHooked(const std::string& name) const
{
    auto found = functions.find(name);
    return found != functions.end() && !found->second.detours.empty();
}

} // namespace Standin
