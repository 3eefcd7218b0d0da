/*
 * Runs one call from a fixed starting state, records what it changed, and compares that record
 * across several runs of the same hook. The first run is the yardstick: it alone is tested against
 * the expected listed state, and the others must equal it. A mismatch throws with both records
 * spelled out.
 */
#include "SameEffects.h"

#include "GameWorld.h"

#include <stdexcept>

namespace {

Standin::GameItem& ItemOf(UPrimalItem* item) { return *reinterpret_cast<Standin::GameItem*>(item); }
Standin::GameWeapon& WeaponOf(AShooterWeapon* weapon) { return *reinterpret_cast<Standin::GameWeapon*>(weapon); }

std::string Described(const Effects& effects)
{
    return "game calls " + std::to_string(effects.gameCalls) + ", amount " + std::to_string(effects.amount) +
           ", new items " + std::to_string(effects.newItems) + ", clip " + std::to_string(effects.clipAmmo) +
           ", ammo " + std::to_string(effects.currentAmmo);
}

} // namespace

Effects EffectsOfOneCall(Run run, const HookObjects& objects)
{
    // Both counts start at 30, away from the 0 and the 999 that ShowListed looks for, so what an
    // earlier run left behind cannot pass for this run's effect.
    ItemOf(objects.loadedItem).weaponClipAmmo = 30;
    WeaponOf(objects.weapon).currentAmmo = 30;
    GameCalls& calls = GameCallsOnThisThread();
    // Clears the totals of earlier calls, so that the record holds this one call's work alone.
    calls = GameCalls{};
    run(objects, 1);
    return {calls.calls, calls.amount, calls.newItems, ItemOf(objects.loadedItem).weaponClipAmmo,
            WeaponOf(objects.weapon).currentAmmo};
}

bool ShowListed(Hook hook, const Effects& effects)
{
    switch (hook) {
    case Hook::RemoveClipAmmo:
        return effects.gameCalls == 0 && effects.clipAmmo == 0;
    case Hook::Used:
        return effects.newItems > 0;
    case Hook::ConsumeAmmoItem:
        return effects.currentAmmo == 999 && effects.amount == 0.0;
    case Hook::AddItemDurability:
        return effects.amount == 0.0;
    }
    return false;
}

void RequireSameEffects(const std::string& what, Hook hook, bool listed, const std::vector<Run>& runs,
                        const HookObjects& objects)
{
    // Needs at least one run, since front() of an empty vector is undefined.
    const Effects first = EffectsOfOneCall(runs.front(), objects);
    if (ShowListed(hook, first) != listed) {
        throw std::logic_error(what + ": the hook " + (listed ? "does not find" : "finds") + " the object listed (" +
                               Described(first) + ")");
    }
    for (std::size_t index = 1; index < runs.size(); ++index) {
        const Effects other = EffectsOfOneCall(runs[index], objects);
        // Equality covers all five fields, and amount is compared exactly, with no tolerance.
        if (!(other == first)) {
            throw std::logic_error(what + ": variant " + std::to_string(index) + " does otherwise than the hook (" +
                                   Described(other) + " against " + Described(first) + ")");
        }
    }
}
