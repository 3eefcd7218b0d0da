#include "support/EveryHookWorld.h"

#include "support/Expect.h"

#include "AsaApi/HostNames.h"
#include "GameWorld.h"
#include "Standin.h"

// Each path matches a class path in the constructor, without "Default__" and "_C" and wrapped in
// Blueprint'...': /Game/Items/Tonic.Default__Tonic_C pairs with /Game/Items/Tonic.Tonic.
const std::string EveryHookWorld::kTonicPath = "Blueprint'/Game/Items/Tonic.Tonic'";
const std::string EveryHookWorld::kRiflePath = "Blueprint'/Game/Weapons/WeapRifle.WeapRifle'";
const std::string EveryHookWorld::kRifleItemPath = "Blueprint'/Game/Weapons/PrimalItem_Rifle.PrimalItem_Rifle'";
const std::string EveryHookWorld::kBulletPath = "Blueprint'/Game/Ammo/Bullet.Bullet'";
const std::string EveryHookWorld::kPickPath = "Blueprint'/Game/Tools/Pick.Pick'";

EveryHookWorld::EveryHookWorld()
{
    Standin::GameWorld& world = Standin::GetWorld();
    auto& backpack = world.AddInventory("backpack");
    world.AddItem("tonic", &world.AddClass("Tonic", u"/Game/Items/Tonic.Default__Tonic_C"), &backpack);
    auto& bullet = world.AddClass("Bullet", u"/Game/Ammo/Bullet.Default__Bullet_C");
    auto& rifleClass = world.AddWeaponClass("WeapRifle", u"/Game/Weapons/WeapRifle.Default__WeapRifle_C", &bullet);
    auto& rifleItemClass =
        world.AddClass("PrimalItem_Rifle", u"/Game/Weapons/PrimalItem_Rifle.Default__PrimalItem_Rifle_C");
    auto& rifleItem = world.AddItem("rifleItem", &rifleItemClass, &backpack, &rifleClass, 10);
    world.AddWeapon("rifle", &rifleClass, &rifleItem, 30);
    world.AddItem("pick", &world.AddClass("Pick", u"/Game/Tools/Pick.Default__Pick_C"), &backpack);
}

void EveryHookWorld::UseEach()
{
    Standin::GameWorld& world = Standin::GetWorld();
    world.UseItem(world.FindAs<Standin::GameItem>("tonic"), nullptr, 1);
    world.ConsumeAmmo(world.FindAs<Standin::GameWeapon>("rifle"), 2);
    world.RemoveClipAmmo(world.FindAs<Standin::GameItem>("rifleItem"), true);
    world.AddDurability(world.FindAs<Standin::GameItem>("pick"), -1.5f, false);
}

std::vector<nlohmann::json> EveryHookWorld::UnchangedCalls()
{
    return {Expect::Call(HostNames::kUsed, {"tonic", nullptr, 1}),
            Expect::Call(HostNames::kConsumeAmmoItem, {"rifle", 2}),
            Expect::Call(HostNames::kRemoveClipAmmo, {"rifleItem", true}),
            Expect::Call(HostNames::kAddItemDurability, {"pick", Recorded(-1.5f), false})};
}

std::vector<std::string> EveryHookWorld::TraceLines()
{
    // Four actions give five lines: firing the rifle logs both the weapon and its item, and
    // unloading logs the bullet, not the rifle's item.
    return {"info: CI: " + kTonicPath, "info: CA: " + kRiflePath, "info: CA: (Item) " + kRifleItemPath,
            "info: RA: " + kBulletPath, "info: CD: (Item) " + kPickPath};
}

nlohmann::json EveryHookWorld::ListingEach()
{
    return {{"ReusableConsumables", {kTonicPath}},
            {"ReusableWeapons", {kRiflePath}},
            {"RestrictedRemoveAmmo", {kBulletPath}},
            {"ReusableTools", {kPickPath}}};
}

std::vector<nlohmann::json> EveryHookWorld::ListedSequence()
{
    // The new tonic is created before the old one is used and removed. Firing sets the ammo to 999
    // and passes on 0 instead of 2; unloading becomes a write of 0 to the clip field, with no
    // RemoveClipAmmo call; the wear of -1.5 becomes 0.0.
    return {Expect::AddNewItem("Tonic", "backpack", "Tonic#2"),
            Expect::Call(HostNames::kUsed, {"tonic", nullptr, 1}),
            Expect::Removed("backpack", "tonic"),
            Expect::Field("rifle", "AShooterWeapon.CurrentAmmo", 999),
            Expect::Call(HostNames::kConsumeAmmoItem, {"rifle", 0}),
            Expect::Field("rifleItem", "UPrimalItem.WeaponClipAmmo", 0),
            Expect::Call(HostNames::kAddItemDurability, {"pick", 0.0, false})};
}
