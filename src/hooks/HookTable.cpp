#include "hooks/HookTable.h"

#include "hooks/RestrictedRemoveAmmo.h"
#include "hooks/ReusableConsumables.h"
#include "hooks/ReusableTools.h"
#include "hooks/ReusableWeapons.h"
#include "host/HostNames.h"

#include <algorithm>

bool HookEntry::Needs(const std::string& hostName) const
{
    return std::any_of(hostNames.begin(), hostNames.end(), [&](const std::string* needed) { return *needed == hostName; });
}

bool HookEntry::CanRunWith(const HostFunctionsResolution& resolution) const
{
    return std::all_of(hostNames.begin(), hostNames.end(),
                       [&](const std::string* needed) { return resolution.Has(*needed); });
}

const std::array<HookEntry, 4>& HookTable()
{
    using namespace HostNames;
    // Every hook builds blueprint paths.
    static const std::array<HookEntry, 4> table = {
        HookEntry{kRemoveClipAmmo, reinterpret_cast<void*>(&RemoveClipAmmoHook),
                  reinterpret_cast<void**>(&gameRemoveClipAmmo),
                  {&kLoadSynchronous, &kGetDefaultObject, &kGetClassDefaultObject, &kGetPathName, &kStricmp}},
        HookEntry{kUsed, reinterpret_cast<void*>(&UsedHook), reinterpret_cast<void**>(&gameUsed),
                  {&kGetClassDefaultObject, &kGetPathName, &kStricmp, &kWeakObjectGet, &kAddNewItem}},
        HookEntry{kConsumeAmmoItem, reinterpret_cast<void*>(&ConsumeAmmoItemHook),
                  reinterpret_cast<void**>(&gameConsumeAmmoItem), {&kGetClassDefaultObject, &kGetPathName, &kStricmp}},
        HookEntry{kAddItemDurability, reinterpret_cast<void*>(&AddItemDurabilityHook),
                  reinterpret_cast<void**>(&gameAddItemDurability),
                  {&kGetClassDefaultObject, &kGetPathName, &kStricmp}},
    };
    return table;
}
