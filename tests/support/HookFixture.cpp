#include "support/HookFixture.h"

#include "support/Events.h"

#include "CommandRegistry.h"
#include "GameWorld.h"
#include "Journal.h"
#include "Standin.h"
#include "AsaApi/HostNames.h"

void HookTest::AttachWith(const nlohmann::json& config)
{
    folder.WriteConfig(config.dump());
    Attach();
    Standin::GetJournal().Clear();
}

void HookTest::ReloadWith(const nlohmann::json& config)
{
    folder.WriteConfig(config.dump());
    Standin::GamePlayer& admin = Standin::GetWorld().AddPlayer("reloading admin");
    Standin::GetCommandRegistry().ExecuteConsole(reinterpret_cast<APlayerController*>(&admin), "Quillmoor.Reload");
    const auto messages = Events::OfKind("message");
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_EQ(messages[0].at("text"), "Reloaded Config!");
    Standin::GetJournal().Clear();
}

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
    return {Expect::AddNewItem("Tonic", "backpack", "Tonic#2"),
            Expect::Call(HostNames::kUsed, {"tonic", nullptr, 1}),
            Expect::Removed("backpack", "tonic"),
            Expect::Field("rifle", "AShooterWeapon.CurrentAmmo", 999),
            Expect::Call(HostNames::kConsumeAmmoItem, {"rifle", 0}),
            Expect::Field("rifleItem", "UPrimalItem.WeaponClipAmmo", 0),
            Expect::Call(HostNames::kAddItemDurability, {"pick", 0.0, false})};
}

std::vector<std::string> Seen()
{
    std::vector<nlohmann::json> events = Events::Observed();
    for (auto& event : events) {
        if (event.at("event") == "log") {
            event.erase("line");
        }
    }
    return Dumped(events);
}

std::vector<std::string> Dumped(const std::vector<nlohmann::json>& events)
{
    std::vector<std::string> dumps;
    for (const auto& event : events) {
        dumps.push_back(event.dump());
    }
    return dumps;
}

std::vector<std::string> SeenCalls() { return Dumped(Events::OfKind("call")); }

namespace Expect {

nlohmann::json Call(const std::string& function, nlohmann::json args)
{
    return {{"event", "call"}, {"function", function}, {"args", std::move(args)}};
}

nlohmann::json AddNewItem(const nlohmann::json& itemClass, const nlohmann::json& inventory,
                          const nlohmann::json& created)
{
    nlohmann::json call = Call(HostNames::kAddNewItem, {itemClass, inventory, false, false, 0.0, true, 1, false, 0.0,
                                                        false, nullptr, 0.0, false, false, false});
    call["result"] = created;
    return call;
}

nlohmann::json Info(const std::string& message)
{
    return {{"event", "log"}, {"logger", "Quillmoor"}, {"level", "info"}, {"message", message}};
}

nlohmann::json Error(const std::string& message)
{
    return {{"event", "log"}, {"logger", "Quillmoor"}, {"level", "error"}, {"message", message}};
}

nlohmann::json Field(const std::string& object, const std::string& field, nlohmann::json value)
{
    return {{"event", "field"}, {"object", object}, {"field", field}, {"value", std::move(value)}};
}

nlohmann::json Removed(const std::string& inventory, const std::string& item)
{
    return {{"event", "inventory"}, {"inventory", inventory}, {"removed", item}};
}

} // namespace Expect
