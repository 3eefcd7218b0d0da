#include "hooks/ReusableWeapons.h"

#include "AsaApi/HostNames.h"
#include "base/Compiler.h"
#include "hooks/HookConfig.h"
#include "hooks/HookFailure.h"
#include "host/HostField.h"
#include "items/BlueprintPath.h"

namespace {

constexpr std::int32_t kReusableAmmo = 999;

void FillAmmo(AShooterWeapon* weapon)
{
    if (auto* currentAmmo = HostField<std::int32_t>(weapon, HostNames::kCurrentAmmo)) {
        *currentAmmo = kReusableAmmo;
    }
}

// A weapon without an associated item has the empty path, like a null class;
// one whose host cannot tell its item has a path that matches nothing.
void BuildAssociatedItemPath(AShooterWeapon* weapon, NarrowText& out)
{
    auto** item = HostField<UPrimalItem*>(weapon, HostNames::kAssociatedPrimalItem);
    if (item == nullptr) {
        out.Reset(0);
        out.MarkNotComparable();
        return;
    }
    if (*item == nullptr) {
        out.Reset(0);
        return;
    }
    BuildNarrowObjectPath(*item, out);
}

// The amount the game's function is to consume: 0 for a listed weapon, whose
// ammunition is filled up; the amount as given otherwise. The weapon's own path
// is looked up first; only when that is not listed is its item's.
int AmountToConsume(AShooterWeapon* weapon, int amount)
{
    const HookConfig config(ConfigList::ReusableWeapons);
    if (config.HasNothingToDo()) {
        return amount;
    }
    NarrowText path;
    BuildNarrowObjectPath(weapon, path);
    bool listed = config.TraceAndCount(TraceFormat::Weapon, path) > 0;
    if (!listed) {
        BuildAssociatedItemPath(weapon, path);
        listed = config.TraceAndCount(TraceFormat::WeaponItem, path) > 0;
    }
    if (!listed) {
        return amount;
    }
    FillAmmo(weapon);
    return 0;
}

QUILLMOOR_NOINLINE void DecideThenCallGame(AShooterWeapon* weapon, int amount)
{
    amount = DecideOrPassOn(HostNames::kConsumeAmmoItem, amount, [&] { return AmountToConsume(weapon, amount); });
    return gameConsumeAmmoItem(weapon, amount);
}

} // namespace

void ConsumeAmmoItemHook(AShooterWeapon* weapon, int amount)
{
    if (weapon != nullptr && ConfigGivesWorkTo(ConfigList::ReusableWeapons)) {
        return DecideThenCallGame(weapon, amount);
    }
    return gameConsumeAmmoItem(weapon, amount);
}

const HookDescriptor& ReusableWeaponsHook()
{
    static const HookDescriptor hook =
        DescribeHook(HostNames::kConsumeAmmoItem, &ConsumeAmmoItemHook, gameConsumeAmmoItem, BlueprintPathNeeds());
    return hook;
}
