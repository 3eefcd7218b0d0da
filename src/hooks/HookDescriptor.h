#pragma once

#include "host/HostFunctions.h"

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// One intercepted game function as the lifecycle installs it: the detour that
// runs in its place, the slot that receives the game's own function, and every
// host function the detour calls. Each hook file describes itself beside its
// code, so what a hook calls and what it is said to need are read together.
struct HookDescriptor {
    const std::string& name;
    void* detour;
    void** slot;
    std::vector<const std::string*> hostNames;

    bool Needs(const std::string& hostName) const;
    bool CanRunWith(const HostFunctionsResolution& resolution) const;
};

// The host functions that building a blueprint path calls; every hook builds one.
std::vector<const std::string*> BlueprintPathNeeds(std::initializer_list<const std::string*> more = {});

template <typename Detour, typename Slot>
HookDescriptor DescribeHook(const std::string& name, Detour* detour, Slot& slot,
                            std::vector<const std::string*> hostNames)
{
    static_assert(std::is_same_v<Detour*, Slot>, "a hook's detour and its slot must have the same signature");
    return {name, reinterpret_cast<void*>(detour), reinterpret_cast<void**>(&slot), std::move(hostNames)};
}
