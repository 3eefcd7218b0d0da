#include "hooks/RestrictedRemoveAmmo.h"

#include "config/ConfigStore.h"
#include "hooks/HookFailure.h"
#include "host/HostField.h"
#include "host/HostFunctions.h"
#include "host/HostNames.h"
#include "items/BlueprintPath.h"
#include "items/ListMatching.h"

namespace {

UClass* WeaponClassOf(UPrimalItem* item)
{
    void* weaponTemplate = HostField<void>(item, HostNames::kWeaponTemplate);
    return weaponTemplate != nullptr ? GetHostFunctions().loadSynchronous(weaponTemplate) : nullptr;
}

UClass* AmmoClassOf(UObject* weaponDefaults)
{
    if (weaponDefaults == nullptr) {
        return nullptr;
    }
    UClass** ammoClass = HostField<UClass*>(weaponDefaults, HostNames::kWeaponAmmoItemTemplate);
    return ammoClass != nullptr ? *ammoClass : nullptr;
}

// True when the clip was emptied here and the game's removal must not run.
bool EmptyClipIfRestricted(UPrimalItem* item)
{
    UClass* weaponClass = WeaponClassOf(item);
    if (weaponClass == nullptr) {
        return false;
    }
    const ConfigReader config;
    const bool debug = IsDebugEnabled(*config);
    const CompiledList& restricted = GetConfiguredList(*config, ConfigList::RestrictedRemoveAmmo);
    if (!debug && restricted.IsEmpty()) {
        return false;
    }
    UObject* weaponDefaults = GetHostFunctions().getDefaultObject(weaponClass, true);
    NarrowText ammoPath;
    BuildNarrowClassPath(AmmoClassOf(weaponDefaults), ammoPath);
    if (debug) {
        WriteTraceLine("RA: {}", ammoPath.View());
    }
    // Without a default object no entry is compared at all, not even "".
    if (weaponDefaults == nullptr || restricted.CountMatches(ammoPath.View()) == 0) {
        return false;
    }
    if (auto* clipAmmo = HostField<std::int32_t>(item, HostNames::kWeaponClipAmmo)) {
        *clipAmmo = 0;
    }
    return true;
}

} // namespace

void RemoveClipAmmoHook(UPrimalItem* item, bool flag)
{
    if (item != nullptr) {
        try {
            if (EmptyClipIfRestricted(item)) {
                return;
            }
        } catch (...) {
            ReportHookFailure(HostNames::kRemoveClipAmmo.c_str());
        }
    }
    return gameRemoveClipAmmo(item, flag);
}
