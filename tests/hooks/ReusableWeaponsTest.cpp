// "AShooterWeapon.ConsumeAmmoItem(int)": a weapon listed by its own path, or
// else by its associated item's path, is set to 999 rounds and consumes 0; the
// game's function runs exactly once on every call.
#include "support/HookFixture.h"

#include "AsaApi/HostNames.h"
#include "GameWorld.h"
#include "Standin.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

const std::string kRiflePath = "Blueprint'/Game/Weapons/Rifle/WeapRifle.WeapRifle'";
const std::string kRifleItemPath = "Blueprint'/Game/Weapons/Rifle/PrimalItem_Rifle.PrimalItem_Rifle'";
const std::string kBowPath = "Blueprint'/Game/Weapons/Bow/WeapBow.WeapBow'";

json Consume(const json& weapon, int amount) { return Expect::Call(HostNames::kConsumeAmmoItem, {weapon, amount}); }

// A field event appears only when CurrentAmmo changes. A weapon already at 999 that is set to 999
// again, or one that consumes 0, yields none.
json AmmoNow(const std::string& weapon, int rounds)
{
    return Expect::Field(weapon, "AShooterWeapon.CurrentAmmo", rounds);
}

// The rounds left are kept apart from the events because a row without a field event would
// otherwise say nothing about the final count.
struct ConsumeCase {
    std::string name;
    json config;
    std::string weapon; // empty for none
    int amount;
    std::vector<json> expected;
    int roundsAfter; // the weapon's CurrentAmmo afterwards; unused without a weapon
};

void PrintTo(const ConsumeCase& consumeCase, std::ostream* out) { *out << consumeCase.name; }

// The number of "CA:" traces shows how far the search went: one means the weapon's path matched,
// two mean the item's path was needed or nothing matched. With both paths listed, the weapon scan
// wins even though the item's entry comes first in the list. Unlisted weapons follow the game's
// arithmetic: the rifle goes from 30 to 27 for 3, and to 34 for -4, since a negative amount adds
// rounds. The bare bow goes from 12 to 9.
const std::vector<ConsumeCase> kCases = {
    {"WeaponListedByItsOwnPathSkipsTheItemScan",
     {{"Debug", true}, {"ReusableWeapons", {kRiflePath}}},
     "rifle",
     3,
     {Expect::Info("CA: " + kRiflePath), AmmoNow("rifle", 999), Consume("rifle", 0)},
     999},
    {"WeaponListedByItsItemIsTracedTwiceThenFilled",
     {{"Debug", true}, {"ReusableWeapons", {kRifleItemPath}}},
     "rifle",
     3,
     {Expect::Info("CA: " + kRiflePath), Expect::Info("CA: (Item) " + kRifleItemPath), AmmoNow("rifle", 999),
      Consume("rifle", 0)},
     999},
    {"BothPathsListedOnlyTheWeaponScanActs",
     {{"Debug", true}, {"ReusableWeapons", {kRifleItemPath, kRiflePath}}},
     "rifle",
     3,
     {Expect::Info("CA: " + kRiflePath), AmmoNow("rifle", 999), Consume("rifle", 0)},
     999},
    {"UnlistedWeaponWithDebugIsTracedTwiceAndConsumes",
     {{"Debug", true}, {"ReusableWeapons", {kBowPath}}},
     "rifle",
     3,
     {Expect::Info("CA: " + kRiflePath), Expect::Info("CA: (Item) " + kRifleItemPath), Consume("rifle", 3),
      AmmoNow("rifle", 27)},
     27},
    {"UnlistedWeaponKeepsANegativeAmount",
     {{"ReusableWeapons", {kBowPath}}},
     "rifle",
     -4,
     {Consume("rifle", -4), AmmoNow("rifle", 34)},
     34},
    {"UnlistedWeaponKeepsAZeroAmount", {{"ReusableWeapons", {kBowPath}}}, "rifle", 0, {Consume("rifle", 0)}, 30},
    {"ListedWithoutDebugIsNotTraced",
     {{"ReusableWeapons", {kRiflePath}}},
     "rifle",
     3,
     {AmmoNow("rifle", 999), Consume("rifle", 0)},
     999},
    {"ListedWeaponAbove999IsLowered",
     {{"ReusableWeapons", {kRiflePath}}},
     "overfull",
     3,
     {AmmoNow("overfull", 999), Consume("overfull", 0)},
     999},
    {"ListedWeaponAt999StaysThere", {{"ReusableWeapons", {kRiflePath}}}, "full", 3, {Consume("full", 0)}, 999},
    {"WeaponListedTwiceActsAsOnce",
     {{"ReusableWeapons", {kRiflePath, kBowPath, kRiflePath}}},
     "rifle",
     3,
     {AmmoNow("rifle", 999), Consume("rifle", 0)},
     999},
    {"ItemListedTwiceActsAsOnce",
     {{"Debug", true}, {"ReusableWeapons", {kRifleItemPath, kBowPath, kRifleItemPath}}},
     "rifle",
     3,
     {Expect::Info("CA: " + kRiflePath), Expect::Info("CA: (Item) " + kRifleItemPath), AmmoNow("rifle", 999),
      Consume("rifle", 0)},
     999},
    {"NullWeaponGoesToTheGameUntracedAndUnmatched",
     {{"Debug", true}, {"ReusableWeapons", {"", kRiflePath}}},
     "",
     3,
     {Consume(nullptr, 3)},
     0},
    {"WeaponWithoutClassMatchesTheEmptyEntryInTheWeaponScan",
     {{"Debug", true}, {"ReusableWeapons", {""}}},
     "classless",
     3,
     {Expect::Info("CA: "), AmmoNow("classless", 999), Consume("classless", 0)},
     999},
    {"WeaponWithoutClassIsStillAskedForItsItem",
     {{"Debug", true}},
     "classless",
     3,
     {Expect::Info("CA: "), Expect::Info("CA: (Item) " + kRifleItemPath), Consume("classless", 3),
      AmmoNow("classless", 4)},
     4},
    {"WeaponWithoutItemHasTheEmptyItemPath",
     {{"Debug", true}, {"ReusableWeapons", {kRifleItemPath}}},
     "bare",
     3,
     {Expect::Info("CA: " + kBowPath), Expect::Info("CA: (Item) "), Consume("bare", 3), AmmoNow("bare", 9)},
     9},
    {"WeaponWithoutItemMatchesTheEmptyEntryInTheItemScan",
     {{"Debug", true}, {"ReusableWeapons", {""}}},
     "bare",
     3,
     {Expect::Info("CA: " + kBowPath), Expect::Info("CA: (Item) "), AmmoNow("bare", 999), Consume("bare", 0)},
     999},
    {"ItemWithoutClassMatchesTheEmptyEntryInTheItemScan",
     {{"Debug", true}, {"ReusableWeapons", {""}}},
     "plain",
     3,
     {Expect::Info("CA: " + kBowPath), Expect::Info("CA: (Item) "), AmmoNow("plain", 999), Consume("plain", 0)},
     999},
    {"EntriesThatAreNotTheTextDoNotMatch",
     {{"ReusableWeapons",
       {5,
        true,
        nullptr,
        {kRiflePath},
        {{"rifle", kRifleItemPath}},
        "blueprint'/Game/Weapons/Rifle/WeapRifle.WeapRifle'",
        kRifleItemPath + " "}}},
     "rifle",
     3,
     {Consume("rifle", 3), AmmoNow("rifle", 27)},
     27},
};

// The weapons differ in just the properties the two scans look at: a class or none, an item or
// none, and an item with or without a class. The references returned by the world are used after
// further objects are added, so they have to stay valid while it grows.
class ReusableWeapons : public HookTest, public ::testing::WithParamInterface<ConsumeCase> {
protected:
    ReusableWeapons()
    {
        auto& rifle = world.AddClass("WeapRifle", u"/Game/Weapons/Rifle/WeapRifle.Default__WeapRifle_C");
        auto& rifleItemClass =
            world.AddClass("PrimalItem_Rifle", u"/Game/Weapons/Rifle/PrimalItem_Rifle.Default__PrimalItem_Rifle_C");
        auto& bow = world.AddClass("WeapBow", u"/Game/Weapons/Bow/WeapBow.Default__WeapBow_C");
        auto& hands = world.AddInventory("hands");
        auto& rifleItem = world.AddItem("rifleItem", &rifleItemClass, &hands);
        auto& classlessItem = world.AddItem("classlessItem", nullptr, &hands);
        world.AddWeapon("rifle", &rifle, &rifleItem, 30);
        // Starts at the value the hook sets, so a listed use must leave no ammunition event;
        // "overfull" at 1500 shows that the hook sets 999 rather than only topping up to it.
        world.AddWeapon("full", &rifle, &rifleItem, 999);
        world.AddWeapon("overfull", &rifle, &rifleItem, 1500);
        // Its own path is empty but its item has one, so an empty entry matches in the weapon
        // scan, and without such an entry the item scan still runs.
        world.AddWeapon("classless", nullptr, &rifleItem, 7);
        world.AddWeapon("bare", &bow, nullptr, 12);
        // Has an item without a class, whereas "bare" has no item at all. Both give an empty item
        // path, and both have a bow path of their own, so an empty entry can match only in the
        // item scan.
        world.AddWeapon("plain", &bow, &classlessItem, 9);
    }

    Standin::GameWorld& world = Standin::GetWorld();
};

TEST_P(ReusableWeapons, GameSeesTheExpectedSequence)
{
    const ConsumeCase& consume = GetParam();
    // The hook is attached after the constructor has filled the world, so building the weapons is
    // finished before the configuration takes effect.
    AttachWith(consume.config);
    auto* weapon = consume.weapon.empty() ? nullptr : world.FindAs<Standin::GameWeapon>(consume.weapon);
    world.ConsumeAmmo(weapon, consume.amount);
    EXPECT_EQ(Seen(), Dumped(consume.expected));
    // The null row has no weapon to read. For the others this confirms the final count directly,
    // which matters for "full" and for a zero amount, where no field event reports it.
    if (weapon != nullptr) {
        EXPECT_EQ(weapon->currentAmmo, consume.roundsAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, ReusableWeapons, ::testing::ValuesIn(kCases), CaseName());

} // namespace
