#include "BenchWorld.h"

#include "AsaApi/AsaApi.h"
#include "AsaApi/HostNames.h"
#include "CountingSink.h"
#include "GameWorld.h"
#include "Standin.h"
#include "hooks/RestrictedRemoveAmmo.h"
#include "hooks/ReusableConsumables.h"
#include "hooks/ReusableTools.h"
#include "hooks/ReusableWeapons.h"
#include "host/HostFunctions.h"
#include "logging/PluginLogger.h"

#include <stdexcept>

namespace {

// Paths as long as a game's, with a "d" other than Default__'s in one of them,
// so the host's compares run as they would.
const HostPathNames kPathNames = {
    u"/Game/Survival/Blueprints/Items/Tools/Item_StonePickaxe.Default__Item_StonePickaxe_C",
    u"/Game/Survival/Blueprints/Items/Consumables/Item_HealingTonic.Default__Item_HealingTonic_C",
    u"/Game/Survival/Blueprints/Weapons/Weapon_HuntingRifle.Default__Weapon_HuntingRifle_C",
    u"/Game/Survival/Blueprints/Items/Weapons/Item_HuntingRifle.Default__Item_HuntingRifle_C",
    u"/Game/Survival/Blueprints/Items/Ammo/Item_AdvancedRifleBullet.Default__Item_AdvancedRifleBullet_C",
};

// Indexed by the Hook's number, so the order must be that of the enum: RemoveClipAmmo is 0 and
// takes the bullet's path, not that of the rifle's item it is called on.
const std::array<std::string, 4> kListedPaths = {
    "Blueprint'/Game/Survival/Blueprints/Items/Ammo/Item_AdvancedRifleBullet.Item_AdvancedRifleBullet'",
    "Blueprint'/Game/Survival/Blueprints/Items/Consumables/Item_HealingTonic.Item_HealingTonic'",
    "Blueprint'/Game/Survival/Blueprints/Weapons/Weapon_HuntingRifle.Weapon_HuntingRifle'",
    "Blueprint'/Game/Survival/Blueprints/Items/Tools/Item_StonePickaxe.Item_StonePickaxe'",
};

struct Classes {
    Standin::GameClass* tool = nullptr;
    Standin::GameClass* consumable = nullptr;
    Standin::GameClass* weapon = nullptr;
    Standin::GameClass* weaponItem = nullptr;
    Standin::GameClass* ammo = nullptr;
};
Classes classes;
int objectSets = 0;

// Thread-local, so two calling threads never write to one cache line.
thread_local GameCalls gameCalls;

void QuietRemoveClipAmmo(UPrimalItem*, bool) { ++gameCalls.calls; }
void QuietUsed(UPrimalItem*, UPrimalItem*, int) { ++gameCalls.calls; }
void QuietConsumeAmmoItem(AShooterWeapon*, int amount)
{
    ++gameCalls.calls;
    gameCalls.amount = amount;
}
void QuietAddItemDurability(UPrimalItem*, float amount, bool)
{
    ++gameCalls.calls;
    gameCalls.amount = amount;
}
// Hands back no item, so a caller that asks the host for one gets null here; newItems still
// records that it asked.
UPrimalItem* QuietAddNewItem(const AddNewItemArguments&)
{
    ++gameCalls.newItems;
    return nullptr;
}

std::string Numbered(const char* name) { return name + std::to_string(objectSets); }

} // namespace

const char* NameOf(Hook hook)
{
    switch (hook) {
    case Hook::RemoveClipAmmo:
        return "RemoveClipAmmo";
    case Hook::Used:
        return "Used";
    case Hook::ConsumeAmmoItem:
        return "ConsumeAmmoItem";
    case Hook::AddItemDurability:
        return "AddItemDurability";
    }
    return "?";
}

ConfigList ListOf(Hook hook)
{
    switch (hook) {
    case Hook::RemoveClipAmmo:
        return ConfigList::RestrictedRemoveAmmo;
    case Hook::Used:
        return ConfigList::ReusableConsumables;
    case Hook::ConsumeAmmoItem:
        return ConfigList::ReusableWeapons;
    case Hook::AddItemDurability:
        return ConfigList::ReusableTools;
    }
    throw std::logic_error("no such hook");
}

const std::string& ListedPath(Hook hook) { return kListedPaths.at(static_cast<std::size_t>(hook)); }

const HostPathNames& PathNames() { return kPathNames; }

GameCalls& GameCallsOnThisThread() { return gameCalls; }

void PrepareBenchWorld()
{
    Standin::Reset();
    // Replaced before ResolveHostFunctions, so that the quiet function is already in place when
    // the plug-in's host functions are looked up.
    Standin::ReplaceHostFunction(HostNames::kAddNewItem,
                                 reinterpret_cast<void*>(&HostNames::AddNewItem::Forwarding<&QuietAddNewItem>));
    ResolveHostFunctions();
    gameRemoveClipAmmo = &QuietRemoveClipAmmo;
    gameUsed = &QuietUsed;
    gameConsumeAmmoItem = &QuietConsumeAmmoItem;
    gameAddItemDurability = &QuietAddItemDurability;

    GetLogSinks().assign({CountingSink::Instance()});
    InitPluginLogger(GetPluginLogger(), "Quillmoor");

    Standin::GameWorld& world = Standin::GetWorld();
    classes.tool = &world.AddClass("StonePickaxe", kPathNames.tool);
    classes.consumable = &world.AddClass("HealingTonic", kPathNames.consumable);
    classes.ammo = &world.AddClass("AdvancedRifleBullet", kPathNames.ammo);
    // Takes classes.ammo, so the bullet's class is added first; in the other order the weapon
    // class would be given a null ammo class.
    classes.weapon = &world.AddWeaponClass("HuntingRifle", kPathNames.weapon, classes.ammo);
    classes.weaponItem = &world.AddClass("HuntingRifleItem", kPathNames.weaponItem);
}

HookObjects AddHookObjects()
{
    Standin::GameWorld& world = Standin::GetWorld();
    // Raised before the names are made, so the first set is "backpack1", "rifle item1" and so on,
    // and the next set's names differ.
    ++objectSets;
    auto& backpack = world.AddInventory(Numbered("backpack"));
    auto& rifleItem = world.AddItem(Numbered("rifle item"), classes.weaponItem, &backpack, classes.weapon, 30);
    // The weapon is given its item, so the item must exist first.
    auto& rifle = world.AddWeapon(Numbered("rifle"), classes.weapon, &rifleItem, 30);
    auto& tonic = world.AddItem(Numbered("tonic"), classes.consumable, &backpack);
    auto& pickaxe = world.AddItem(Numbered("pickaxe"), classes.tool, &backpack);
    // The order is that of HookObjects' fields. Three of them are UPrimalItem pointers, so
    // swapping two would still compile and make a hook run on the wrong object.
    return {reinterpret_cast<UPrimalItem*>(&rifleItem), reinterpret_cast<UPrimalItem*>(&tonic),
            reinterpret_cast<AShooterWeapon*>(&rifle), reinterpret_cast<UPrimalItem*>(&pickaxe)};
}
