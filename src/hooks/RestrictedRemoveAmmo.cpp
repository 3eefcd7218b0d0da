/*
 * Runs in place of the game's clip removal. A call with an item, while the config gives this list
 * work, goes through DecideThenCallGame: it finds the item's weapon class, builds the path of the
 * ammunition named by that class's default object, and counts it in the list. A match ends the
 * call here; every other outcome, a failure included, reaches the game through gameRemoveClipAmmo.
 */
#include "hooks/RestrictedRemoveAmmo.h"

#include "AsaApi/HostNames.h"
#include "base/Compiler.h"
#include "hooks/HookConfig.h"
#include "hooks/HookFailure.h"
#include "host/HostField.h"
#include "host/HostFunctions.h"
#include "items/BlueprintPath.h"

namespace {

// Null when the host gives no address for the template field, which the caller takes as an item
// that is no concern of this hook.
UClass* WeaponClassOf(UPrimalItem* item)
{
    void* weaponTemplate = HostField<void>(item, HostNames::kWeaponTemplate);
    return weaponTemplate != nullptr ? GetHostFunctions().resolveSoftClass(weaponTemplate) : nullptr;
}

// The ammunition's path; one the host cannot tell matches nothing.
void BuildAmmoPath(UObject* weaponDefaults, NarrowText& out)
{
    UClass** ammoClass =
        weaponDefaults != nullptr ? HostField<UClass*>(weaponDefaults, HostNames::kWeaponAmmoItemTemplate) : nullptr;
    BuildNarrowClassPath(ammoClass != nullptr ? *ammoClass : nullptr, out);
    // Without a default object no entry is compared at all, not even "".
    if (weaponDefaults == nullptr || ammoClass == nullptr) {
        // Marked after the path is built: the trace line is still written, but CountMatches
        // answers 0. A template field that exists and holds null is not marked, so its path can
        // still match an entry.
        out.MarkNotComparable();
    }
}

// True when the clip was emptied here and the game's removal must not run.
bool EmptyClipIfRestricted(UPrimalItem* item)
{
    UClass* weaponClass = WeaponClassOf(item);
    // Tested before the config is pinned, so such an item leaves no trace line even with Debug on.
    if (weaponClass == nullptr) {
        return false;
    }
    const HookConfig config(ConfigList::RestrictedRemoveAmmo);
    if (config.HasNothingToDo()) {
        return false;
    }
    NarrowText ammoPath;
    BuildAmmoPath(GetHostFunctions().getDefaultObject(weaponClass, true), ammoPath);
    if (config.TraceAndCount(TraceFormat::Ammo, ammoPath) == 0) {
        return false;
    }
    if (auto* clipAmmo = HostField<std::int32_t>(item, HostNames::kWeaponClipAmmo)) {
        *clipAmmo = 0;
    }
    return true;
}

QUILLMOOR_NOINLINE void DecideThenCallGame(UPrimalItem* item, bool flag)
{
    if (DecideOrPassOn(HostNames::kRemoveClipAmmo, false, [&] { return EmptyClipIfRestricted(item); })) {
        return;
    }
    return gameRemoveClipAmmo(item, flag);
}

} // namespace

void RemoveClipAmmoHook(UPrimalItem* item, bool flag)
{
    if (item != nullptr && ConfigGivesWorkTo(ConfigList::RestrictedRemoveAmmo)) {
        return DecideThenCallGame(item, flag);
    }
    return gameRemoveClipAmmo(item, flag);
}

const HookDescriptor& RestrictedRemoveAmmoHook()
{
    // The two extra names are the functions called here beyond building a path. Without either one
    // the hook is not installed, so the calls above need no null test.
    static const HookDescriptor hook =
        DescribeHook(HostNames::kRemoveClipAmmo, &RemoveClipAmmoHook, gameRemoveClipAmmo,
                     BlueprintPathNeeds({&HostNames::kResolveSoftClass, &HostNames::kGetDefaultObject}));
    return hook;
}
