#include "hooks/ReusableWeapons.h"

#include "config/ConfigStore.h"
#include "hooks/HookFailure.h"
#include "host/HostField.h"
#include "host/HostNames.h"
#include "items/BlueprintPath.h"
#include "items/ListMatching.h"

namespace {

constexpr std::int32_t kReusableAmmo = 999;

void FillAmmo(AShooterWeapon* weapon)
{
    if (auto* currentAmmo = HostField<std::int32_t>(weapon, HostNames::kCurrentAmmo)) {
        *currentAmmo = kReusableAmmo;
    }
}

// A weapon without an associated item has the empty path, like a null class.
void BuildAssociatedItemPath(AShooterWeapon* weapon, NarrowText& out)
{
    auto** item = HostField<UPrimalItem*>(weapon, HostNames::kAssociatedPrimalItem);
    if (item == nullptr || *item == nullptr) {
        out.Reset(0);
        return;
    }
    BuildNarrowObjectPath(*item, out);
}

// The amount the game's function is to consume: 0 for a listed weapon, whose
// ammunition is filled up; the amount as given otherwise.
int AmountToConsume(AShooterWeapon* weapon, int amount)
{
    const ConfigReader config;
    const bool debug = IsDebugEnabled(*config);
    const CompiledList& reusable = GetConfiguredList(*config, ConfigList::ReusableWeapons);
    if (!debug && reusable.IsEmpty()) {
        return amount;
    }
    NarrowText path;
    BuildNarrowObjectPath(weapon, path);
    if (debug) {
        WriteTraceLine("CA: {}", path.View());
    }
    // The weapon's own path first; only when it is not listed is the item asked.
    if (reusable.CountMatches(path.View()) > 0) {
        FillAmmo(weapon);
        return 0;
    }
    BuildAssociatedItemPath(weapon, path);
    if (debug) {
        WriteTraceLine("CA: (Item) {}", path.View());
    }
    if (reusable.CountMatches(path.View()) > 0) {
        FillAmmo(weapon);
        return 0;
    }
    return amount;
}

} // namespace

void ConsumeAmmoItemHook(AShooterWeapon* weapon, int amount)
{
    if (weapon != nullptr) {
        try {
            amount = AmountToConsume(weapon, amount);
        } catch (...) {
            ReportHookFailure(HostNames::kConsumeAmmoItem.c_str());
        }
    }
    return gameConsumeAmmoItem(weapon, amount);
}
