/*
 * Makes, for a hook and a list case, the bare host and game calls that the hook's cost is held
 * against. PlanFloors must run first: it fills `host` with function pointers and `plans` with the
 * compares each path name takes, and every floor that builds a path reads both with no check.
 * FloorRun then turns the run-time case into a template argument, so a floor holds only the calls
 * of its own case and no test of the list.
 */
#include "FloorRuns.h"

#include "RunOf.h"

#include "AsaApi/AsaApi.h"
#include "AsaApi/HostNames.h"
#include "AsaApi/HostSignatures.h"
#include "hooks/RestrictedRemoveAmmo.h"
#include "hooks/ReusableConsumables.h"
#include "hooks/ReusableTools.h"
#include "hooks/ReusableWeapons.h"
#include "host/HostField.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::int32_t kDefaultLength = 9; // "Default__"

// The host's functions, looked up by name once, as the plug-in looks up its own.
struct HostCalls {
    HostSignatures::Stricmp stricmp = nullptr;
    HostSignatures::GetPathName getPathName = nullptr;
    HostSignatures::GetClassDefaultObject getClassDefaultObject = nullptr;
    HostSignatures::WeakObjectGet weakObjectGet = nullptr;
    HostSignatures::AddNewItem addNewItem = nullptr;
    HostSignatures::ResolveSoftClass resolveSoftClass = nullptr;
    HostSignatures::GetDefaultObject getDefaultObject = nullptr;
};
// Null pointers until PlanFloors has filled them; the floors read them and never write.
HostCalls host;

// Throws instead of leaving a null pointer behind, which is what lets the floors call through
// `host` without a test.
template <typename Function>
void LookUp(Function& function, const std::string& name)
{
    function = reinterpret_cast<Function>(GetAddress(name));
    if (function == nullptr) {
        throw std::runtime_error("the host has no " + name);
    }
}

template <typename T>
T* Field(const void* object, const std::string& name)
{
    return HostField<T>(object, name);
}

// The host's compares while one blueprint path is built: "_C" at the end, and
// "efault__" past each "D" or "d" followed by an "e" that could begin a
// "Default__".
struct PathPlan {
    std::int32_t suffixAt = -1; // -1: a path name too short to end in "_C"
    // Offsets of the "D" or "d" in the path name, rising; a compare that fails is recorded as
    // well, since it is made all the same.
    std::vector<std::int32_t> markersAt;
};

struct PathPlans {
    PathPlan tool;
    PathPlan consumable;
    PathPlan weapon;
    PathPlan weaponItem;
    PathPlan ammo;
};
PathPlans plans;

// "/Game/Tools/Pick/Pick.Default__Pick_C" has 37 units: suffixAt is 35, the "_C" there cuts the
// scan to 35, and the "D" at 22 is the one marker, as 22 + 9 still fits.
PathPlan PlanFor(const std::u16string& pathName)
{
    PathPlan plan;
    auto length = static_cast<std::int32_t>(pathName.size());
    if (length >= 2) {
        // Kept even when the compare below fails, because a floor repeats the compare and not its
        // outcome.
        plan.suffixAt = length - 2;
        if (host.stricmp(pathName.data() + plan.suffixAt, HOST_TEXT("_C")) == 0) {
            length -= 2;
        }
    }
    for (std::int32_t position = 0; position < length; ++position) {
        const char16_t unit = pathName[static_cast<std::size_t>(position)];
        // The last unit before the cut has no successor to look at, so a zero stands in and can
        // match neither "e" nor "E".
        const char16_t next = position + 1 < length ? pathName[static_cast<std::size_t>(position) + 1] : u'\0';
        if (position + kDefaultLength <= length && (unit == u'D' || unit == u'd') && (next == u'e' || next == u'E')) {
            plan.markersAt.push_back(position);
            if (FGenericPlatformStricmp::Strnicmp(pathName.data() + position + 1, HOST_TEXT("efault__"), 8) == 0) {
                // Steps over eight units and the loop adds the ninth, so the scan goes on right
                // behind the marker: from 22 to 31 in the example above. After a failed compare it
                // moves on by one unit only.
                position += kDefaultLength - 1;
            }
        }
    }
    return plan;
}

// `plan` must have been made from the path name of this same class, since its offsets are added to
// the text without a bounds check. The compares' results are dropped; only their cost matters
// here.
void ClassPath(UClass* uClass, const PathPlan& plan)
{
    FString pathName;
    if (UObject* defaultObject = host.getClassDefaultObject(uClass)) {
        host.getPathName(defaultObject, nullptr, &pathName);
    }
    if (plan.suffixAt >= 0) {
        (void)host.stricmp(pathName.Data() + plan.suffixAt, HOST_TEXT("_C"));
    }
    for (const std::int32_t position : plan.markersAt) {
        (void)FGenericPlatformStricmp::Strnicmp(pathName.Data() + position + 1, HOST_TEXT("efault__"), 8);
    }
}

// Returns the class it had to read anyway, so that UsedFloor can pass it on without a second read.
UClass* ObjectPath(const void* object, const PathPlan& plan)
{
    UClass* uClass = *Field<UClass*>(object, HostNames::kClassPrivate);
    ClassPath(uClass, plan);
    return uClass;
}

// Not inlined, so that each floor stays a real call. The path built is that of the ammo class,
// reached from the item's weapon template through the weapon's default object.
template <ListCase Case>
[[gnu::noinline]] void RemoveClipAmmoFloor(UPrimalItem* item, bool flag)
{
    if constexpr (Case != ListCase::Empty) {
        UClass* weaponClass = host.resolveSoftClass(Field<void>(item, HostNames::kWeaponTemplate));
        UObject* defaults = host.getDefaultObject(weaponClass, true);
        ClassPath(*Field<UClass*>(defaults, HostNames::kWeaponAmmoItemTemplate), plans.ammo);
        if constexpr (Case == ListCase::Listed) {
            *Field<std::int32_t>(item, HostNames::kWeaponClipAmmo) = 0;
            // A listed ammo ends here: the clip is emptied and the game's function is not called.
            return;
        }
    }
    gameRemoveClipAmmo(item, flag);
}

// When listed, one new item of the same class goes into the owner's inventory before the game uses
// up the old one; in the other two cases the game's call is all that changes anything.
template <ListCase Case>
[[gnu::noinline]] void UsedFloor(UPrimalItem* item, UPrimalItem* other, int value)
{
    if constexpr (Case != ListCase::Empty) {
        UClass* itemClass = ObjectPath(item, plans.consumable);
        if constexpr (Case == ListCase::Listed) {
            auto* inventory = reinterpret_cast<UPrimalInventoryComponent*>(
                host.weakObjectGet(Field<FWeakObjectPtr>(item, HostNames::kOwnerInventory), 0));
            AddNewItemArguments arguments;
            arguments.itemClass.uClass = itemClass;
            arguments.inventory = inventory;
            arguments.forceNoBlueprint = true;
            arguments.quantityOverride = 1;
            HostNames::AddNewItem::Call(host.addNewItem, arguments);
        } else {
            (void)itemClass;
        }
    }
    gameUsed(item, other, value);
}

// Listed stands for a weapon found by its own path, so one path is built; Unlisted builds two, the
// weapon's and then its item's, because a miss on the first leads to the second.
template <ListCase Case>
[[gnu::noinline]] void ConsumeAmmoItemFloor(AShooterWeapon* weapon, int amount)
{
    if constexpr (Case != ListCase::Empty) {
        ObjectPath(weapon, plans.weapon);
        if constexpr (Case == ListCase::Listed) {
            *Field<std::int32_t>(weapon, HostNames::kCurrentAmmo) = 999;
            // The game is still called, but with nothing to consume.
            amount = 0;
        } else {
            ObjectPath(*Field<UPrimalItem*>(weapon, HostNames::kAssociatedPrimalItem), plans.weaponItem);
        }
    }
    gameConsumeAmmoItem(weapon, amount);
}

// Only the amount differs when listed: the game's function runs in every case, then with 0.
template <ListCase Case>
[[gnu::noinline]] void AddItemDurabilityFloor(UPrimalItem* item, float amount, bool flag)
{
    if constexpr (Case != ListCase::Empty) {
        ObjectPath(item, plans.tool);
        if constexpr (Case == ListCase::Listed) {
            amount = 0.0f;
        }
    }
    gameAddItemDurability(item, amount, flag);
}

template <ListCase Case>
Run FloorRunFor(Hook hook)
{
    // The order of the four functions matters: it is the one HookRun and LiteralRun use too.
    return RunOf<&RemoveClipAmmoFloor<Case>, &UsedFloor<Case>, &ConsumeAmmoItemFloor<Case>,
                 &AddItemDurabilityFloor<Case>>(hook);
}

} // namespace

void PlanFloors()
{
    // Has to come before the plans are made, since PlanFor itself calls host.stricmp.
    LookUp(host.stricmp, HostNames::kStricmp);
    LookUp(host.getPathName, HostNames::kGetPathName);
    LookUp(host.getClassDefaultObject, HostNames::kGetClassDefaultObject);
    LookUp(host.weakObjectGet, HostNames::kWeakObjectGet);
    LookUp(host.addNewItem, HostNames::kAddNewItem);
    LookUp(host.resolveSoftClass, HostNames::kResolveSoftClass);
    LookUp(host.getDefaultObject, HostNames::kGetDefaultObject);
    const HostPathNames& names = PathNames();
    // Filled by position, so this order must follow the fields of PathPlans: tool, consumable,
    // weapon, weapon item, ammo.
    plans = {PlanFor(names.tool), PlanFor(names.consumable), PlanFor(names.weapon), PlanFor(names.weaponItem),
             PlanFor(names.ammo)};
}

Run FloorRun(Hook hook, ListCase listCase)
{
    switch (listCase) {
    case ListCase::Empty:
        return FloorRunFor<ListCase::Empty>(hook);
    case ListCase::Unlisted:
        return FloorRunFor<ListCase::Unlisted>(hook);
    case ListCase::Listed:
        return FloorRunFor<ListCase::Listed>(hook);
    }
    // Reached only by a value that is none of the three enumerators.
    return nullptr;
}
