#pragma once

#include "host/HostFunctions.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

// One intercepted game function: the detour that runs in its place, the slot
// that receives the game's own function, and the host functions it calls.
struct HookEntry {
    const std::string& name;
    void* detour;
    void** slot;
    std::vector<const std::string*> hostNames;

    bool Needs(const std::string& hostName) const;
    bool CanRunWith(const HostFunctionsResolution& resolution) const;
};

// The four hooks, in the order they are installed and removed.
const std::array<HookEntry, 4>& HookTable();
