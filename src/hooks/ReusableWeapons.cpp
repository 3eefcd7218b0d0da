#include "hooks/ReusableWeapons.h"

#include "AsaApi/HostNames.h"
#include "hooks/HookConfig.h"
#include "hooks/HookFailure.h"
#include "hooks/OutOfLine.h"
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

// Whether the weapon is listed: its own path first; only when that is not
// listed is its item asked. Out of line, so that the fill below runs after the
// config is let go, from a frame without the path's buffer: filling from in
// here cost a listed weapon's call about 15 ns more in the benchmark's timing,
// with the same instructions.
QUILLMOOR_OUT_OF_LINE bool IsListedWeapon(AShooterWeapon* weapon)
{
    const HookConfig config(ConfigList::ReusableWeapons);
    if (config.HasNothingToDo()) [[unlikely]] {
        return false;
    }
    NarrowText path;
    BuildNarrowObjectPath(weapon, path);
    if (config.TraceAndCount(TraceFormat::Weapon, path) > 0) {
        return true;
    }
    BuildAssociatedItemPath(weapon, path);
    return config.TraceAndCount(TraceFormat::WeaponItem, path) > 0;
}

// The amount the game's function is to consume: 0 for a listed weapon, whose
// ammunition is filled up; the amount as given otherwise.
int AmountToConsume(AShooterWeapon* weapon, int amount)
{
    if (IsListedWeapon(weapon)) {
        FillAmmo(weapon);
        return 0;
    }
    return amount;
}

QUILLMOOR_OUT_OF_LINE void DecideThenCallGame(AShooterWeapon* weapon, int amount)
{
    amount = DecideOrPassOn(HostNames::kConsumeAmmoItem, amount, [&] { return AmountToConsume(weapon, amount); });
    return gameConsumeAmmoItem(weapon, amount);
}

} // namespace

QUILLMOOR_HOOK_ENTRY void ConsumeAmmoItemHook(AShooterWeapon* weapon, int amount)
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
