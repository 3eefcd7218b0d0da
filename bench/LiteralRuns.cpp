/*
 * Does the work of the four hooks straight from the JSON document, with no snapshot: every call
 * finds its list again, builds the path anew for each entry and looks host functions up by name.
 * ReadLiterally has to name the document before the first run, and LiteralRun then picks the
 * function for a hook. Each function counts matches through CountMatches, applies the effect of a
 * listed object and, except for a listed clip ammo, goes on to the game's function.
 */
#include "LiteralRuns.h"

#include "RunOf.h"

#include "AsaApi/AsaApi.h"
#include "AsaApi/HostNames.h"
#include "AsaApi/HostSignatures.h"
#include "hooks/RestrictedRemoveAmmo.h"
#include "hooks/ReusableConsumables.h"
#include "hooks/ReusableTools.h"
#include "hooks/ReusableWeapons.h"
#include "host/HostField.h"
#include "logging/TraceLine.h"
#include "reference/ReferenceBlueprintPath.h"

#include <nlohmann/json.hpp>

namespace {

// Borrowed, and null until ReadLiterally sets it; the document must stay alive and in place while
// runs use it.
const nlohmann::json* document = nullptr;

template <typename Function>
Function Host(const std::string& name)
{
    return reinterpret_cast<Function>(GetAddress(name));
}

template <typename T>
T* Field(const void* object, const std::string& name)
{
    return HostField<T>(object, name);
}

// A missing key reads as an empty list. That list is static because a reference to it is returned.
const nlohmann::json& Entries(Hook hook)
{
    static const nlohmann::json none = nlohmann::json::array();
    const auto found = document->find(std::string(KeyOf(ListOf(hook))));
    return found != document->end() ? *found : none;
}

// Looked up in the document on each call; a missing "Debug" counts as off.
bool DebugIsOn() { return document->value("Debug", false); }

// How many entries match the path `buildPath` builds, built once per entry.
template <typename BuildPath>
int CountMatches(Hook hook, TraceFormat traceFormat, BuildPath buildPath)
{
    const bool debug = DebugIsOn();
    int matches = 0;
    // Does not stop at a match, so the work grows with the whole list and duplicates are counted:
    // a path listed twice gives 2.
    for (const nlohmann::json& entry : Entries(hook)) {
        const std::string path = Reference::ToNarrowText(buildPath());
        if (debug) {
            // One line per entry, whether or not it matches.
            WriteTraceLine(traceFormat, path);
        }
        matches += Reference::EntryMatchesPath(entry, path) ? 1 : 0;
    }
    return matches;
}

UClass* ClassOf(const void* object) { return *Field<UClass*>(object, HostNames::kClassPrivate); }

// The ammo class is resolved once, before the list is read, so an empty list still costs these
// host calls; only the path is built per entry.
void RemoveClipAmmoLiterally(UPrimalItem* item, bool flag)
{
    auto* weaponClass = Host<HostSignatures::ResolveSoftClass>(HostNames::kResolveSoftClass)(
        Field<void>(item, HostNames::kWeaponTemplate));
    UObject* defaults = Host<HostSignatures::GetDefaultObject>(HostNames::kGetDefaultObject)(weaponClass, true);
    UClass* ammoClass = *Field<UClass*>(defaults, HostNames::kWeaponAmmoItemTemplate);
    if (CountMatches(Hook::RemoveClipAmmo, TraceFormat::Ammo,
                     [&] { return Reference::GetClassBlueprintPath(ammoClass); }) > 0) {
        *Field<std::int32_t>(item, HostNames::kWeaponClipAmmo) = 0;
        // As in the floor, a listed ammo leaves the game's function uncalled.
        return;
    }
    gameRemoveClipAmmo(item, flag);
}

void UsedLiterally(UPrimalItem* item, UPrimalItem* other, int value)
{
    const auto* object = reinterpret_cast<const UObject*>(item);
    // The count itself is used here, not just whether it is above 0: an item listed twice is given
    // back twice, while an unlisted one skips the loop.
    const int copies = CountMatches(Hook::Used, TraceFormat::ConsumableItem,
                                    [&] { return Reference::GetObjectBlueprintPath(object); });
    for (int copy = 0; copy < copies; ++copy) {
        auto* inventory = reinterpret_cast<UPrimalInventoryComponent*>(Host<HostSignatures::WeakObjectGet>(
            HostNames::kWeakObjectGet)(Field<FWeakObjectPtr>(item, HostNames::kOwnerInventory), 0));
        AddNewItemArguments arguments;
        arguments.itemClass.uClass = ClassOf(item);
        arguments.inventory = inventory;
        arguments.forceNoBlueprint = true;
        arguments.quantityOverride = 1;
        HostNames::AddNewItem::Call(Host<HostSignatures::AddNewItem>(HostNames::kAddNewItem), arguments);
    }
    // Comes after the copies are added, and runs whether or not there were any.
    gameUsed(item, other, value);
}

// The weapon's item is tried only when the weapon itself is not listed, so a list of 16 entries
// without either costs 32 built paths.
void ConsumeAmmoItemLiterally(AShooterWeapon* weapon, int amount)
{
    const auto* object = reinterpret_cast<const UObject*>(weapon);
    bool listed = CountMatches(Hook::ConsumeAmmoItem, TraceFormat::Weapon,
                               [&] { return Reference::GetObjectBlueprintPath(object); }) > 0;
    if (!listed) {
        const auto* item =
            reinterpret_cast<const UObject*>(*Field<UPrimalItem*>(weapon, HostNames::kAssociatedPrimalItem));
        listed = CountMatches(Hook::ConsumeAmmoItem, TraceFormat::WeaponItem,
                              [&] { return Reference::GetObjectBlueprintPath(item); }) > 0;
    }
    if (listed) {
        *Field<std::int32_t>(weapon, HostNames::kCurrentAmmo) = 999;
        // The game's function still runs, with nothing left to take from the ammo set above.
        amount = 0;
    }
    gameConsumeAmmoItem(weapon, amount);
}

// One match or several have the same effect: the amount becomes 0 and the game's function is
// called with it.
void AddItemDurabilityLiterally(UPrimalItem* item, float amount, bool flag)
{
    const auto* object = reinterpret_cast<const UObject*>(item);
    if (CountMatches(Hook::AddItemDurability, TraceFormat::ToolItem,
                     [&] { return Reference::GetObjectBlueprintPath(object); }) > 0) {
        amount = 0.0f;
    }
    gameAddItemDurability(item, amount, flag);
}

} // namespace

// Stores the address and copies nothing, so each new config needs another call.
void ReadLiterally(const nlohmann::json& read) { document = &read; }

Run LiteralRun(Hook hook)
{
    return RunOf<&RemoveClipAmmoLiterally, &UsedLiterally, &ConsumeAmmoItemLiterally, &AddItemDurabilityLiterally>(
        hook);
}
