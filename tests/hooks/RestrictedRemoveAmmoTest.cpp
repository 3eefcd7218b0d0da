// "UPrimalItem.RemoveClipAmmo(bool)": an item whose weapon fires a listed
// ammunition type has its clip emptied by the hook, and the game's removal does
// not run; every other item goes to the game unchanged.
#include "support/HookFixture.h"

#include "AsaApi/HostNames.h"
#include "GameWorld.h"
#include "Standin.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// Must agree with the class paths in the fixture's constructor:
// "PrimalItemAmmo_Bullet.Default__PrimalItemAmmo_Bullet_C" there becomes
// "PrimalItemAmmo_Bullet.PrimalItemAmmo_Bullet" here.
const std::string kBulletPath = "Blueprint'/Game/Ammo/PrimalItemAmmo_Bullet.PrimalItemAmmo_Bullet'";
const std::string kArrowPath = "Blueprint'/Game/Ammo/PrimalItemAmmo_Arrow.PrimalItemAmmo_Arrow'";
// This and the next path serve as near misses: they belong to the item and its weapon, and listing
// them must not count as listing the ammunition.
const std::string kRifleItemPath = "Blueprint'/Game/Weapons/PrimalItem_Rifle.PrimalItem_Rifle'";
const std::string kRiflePath = "Blueprint'/Game/Weapons/WeapRifle.WeapRifle'";

// The event of the game's own removal. Its presence in a sequence means the hook passed the call
// on; a null item is recorded as null.
json RemoveClip(const json& item, bool flag) { return Expect::Call(HostNames::kRemoveClipAmmo, {item, flag}); }

// The hook and the game's removal both leave this same event, so it alone does not tell who
// emptied the clip; a RemoveClip in front of it does.
json ClipEmptied(const std::string& item) { return Expect::Field(item, "UPrimalItem.WeaponClipAmmo", 0); }

struct RemovalCase {
    std::string name;
    json config;
    std::string item; // empty for none
    bool flag;
    // The whole journal in order, so an extra event fails the case as much as a missing one. Empty
    // means that nothing may be recorded.
    std::vector<json> expected;
};

void PrintTo(const RemovalCase& removalCase, std::ostream* out) { *out << removalCase.name; }

// An empty ammunition path has two sources that differ. A weapon that names no ammunition is
// traced empty and does match an entry "", while a weapon class without a default object is traced
// empty and matches nothing. A null item or one without a weapon is passed on before the trace.
// For emptyRifle the clip is already 0, so no field change is recorded, and the missing RemoveClip
// is what shows the skip. A path listed twice still acts once, as the clip is emptied per call and
// not per entry.
const std::vector<RemovalCase> kCases = {
    {"ListedAmmoEmptiesTheClipInsteadOfTheGame",
     {{"RestrictedRemoveAmmo", {kBulletPath}}},
     "rifleItem",
     true,
     {ClipEmptied("rifleItem")}},
    {"ListedAmmoSkipsTheGameWhateverTheFlag",
     {{"RestrictedRemoveAmmo", {kBulletPath}}},
     "rifleItem",
     false,
     {ClipEmptied("rifleItem")}},
    {"ListedAmmoWithDebugIsTracedFirst",
     {{"Debug", true}, {"RestrictedRemoveAmmo", {kBulletPath}}},
     "rifleItem",
     true,
     {Expect::Info("RA: " + kBulletPath), ClipEmptied("rifleItem")}},
    {"ListedTwiceActsAsOnce",
     {{"Debug", true}, {"RestrictedRemoveAmmo", {kBulletPath, kArrowPath, kBulletPath}}},
     "rifleItem",
     true,
     {Expect::Info("RA: " + kBulletPath), ClipEmptied("rifleItem")}},
    {"ListedAmmoWithAnEmptyClipStillSkipsTheGame", {{"RestrictedRemoveAmmo", {kBulletPath}}}, "emptyRifle", true, {}},
    {"UnlistedAmmoWithDebugIsTracedThenRemovedByTheGame",
     {{"Debug", true}, {"RestrictedRemoveAmmo", {kArrowPath}}},
     "rifleItem",
     true,
     {Expect::Info("RA: " + kBulletPath), RemoveClip("rifleItem", true), ClipEmptied("rifleItem")}},
    {"NullItemGoesToTheGameUntraced",
     {{"Debug", true}, {"RestrictedRemoveAmmo", {""}}},
     "",
     true,
     {RemoveClip(nullptr, true)}},
    {"ItemWithoutWeaponGoesToTheGameUntraced",
     {{"Debug", true}, {"RestrictedRemoveAmmo", {""}}},
     "plainItem",
     false,
     {RemoveClip("plainItem", false), ClipEmptied("plainItem")}},
    {"WeaponWithoutAmmoIsTracedEmpty",
     {{"Debug", true}, {"RestrictedRemoveAmmo", {kBulletPath}}},
     "clubItem",
     true,
     {Expect::Info("RA: "), RemoveClip("clubItem", true), ClipEmptied("clubItem")}},
    {"WeaponWithoutAmmoMatchesTheEmptyEntry",
     {{"Debug", true}, {"RestrictedRemoveAmmo", {kBulletPath, ""}}},
     "clubItem",
     true,
     {Expect::Info("RA: "), ClipEmptied("clubItem")}},
    {"WeaponWithoutDefaultObjectIsTracedEmptyAndMatchesNothing",
     {{"Debug", true}, {"RestrictedRemoveAmmo", {""}}},
     "brokenItem",
     true,
     {Expect::Info("RA: "), RemoveClip("brokenItem", true), ClipEmptied("brokenItem")}},
    {"TheItemsAndTheWeaponsOwnPathsAreNotTheAmmoPath",
     {{"RestrictedRemoveAmmo", {kRifleItemPath, kRiflePath}}},
     "rifleItem",
     true,
     {RemoveClip("rifleItem", true), ClipEmptied("rifleItem")}},
    {"EntriesThatAreNotTheTextDoNotMatch",
     {{"RestrictedRemoveAmmo",
       {5,
        true,
        nullptr,
        {kBulletPath},
        {{"ammo", kBulletPath}},
        kBulletPath + " ",
        "Blueprint'/Game/Ammo/PrimalItemAmmo_Bullet.PrimalItemAmmo_bullet'"}}},
     "rifleItem",
     true,
     {RemoveClip("rifleItem", true), ClipEmptied("rifleItem")}},
    {"AbsentListWithDebugOnlyTraces",
     {{"Debug", true}},
     "rifleItem",
     true,
     {Expect::Info("RA: " + kBulletPath), RemoveClip("rifleItem", true), ClipEmptied("rifleItem")}},
};

class RestrictedRemoveAmmo : public HookTest, public ::testing::WithParamInterface<RemovalCase> {
protected:
    RestrictedRemoveAmmo()
    {
        auto& bullet = world.AddClass("Bullet", u"/Game/Ammo/PrimalItemAmmo_Bullet.Default__PrimalItemAmmo_Bullet_C");
        // No weapon fires it; it gives kArrowPath a real class, so that the unlisted case names
        // existing ammunition.
        world.AddClass("Arrow", u"/Game/Ammo/PrimalItemAmmo_Arrow.Default__PrimalItemAmmo_Arrow_C");
        auto& rifle = world.AddWeaponClass("WeapRifle", u"/Game/Weapons/WeapRifle.Default__WeapRifle_C", &bullet);
        auto& club = world.AddWeaponClass("WeapClub", u"/Game/Weapons/WeapClub.Default__WeapClub_C", nullptr);
        // nullopt makes a class without a default object, from which no ammunition can be read.
        auto& broken = world.AddClass("WeapBroken", std::nullopt);
        // Every item below shares this class, so the differences between cases come from the
        // weapon and the clip alone.
        auto& rifleItem =
            world.AddClass("PrimalItem_Rifle", u"/Game/Weapons/PrimalItem_Rifle.Default__PrimalItem_Rifle_C");
        auto& bag = world.AddInventory("bag");
        // The clips start above 0, except the one for emptyRifle, so that emptying them is a
        // visible change: here 30 becomes 0.
        world.AddItem("rifleItem", &rifleItem, &bag, &rifle, 30);
        world.AddItem("emptyRifle", &rifleItem, &bag, &rifle, 0);
        world.AddItem("clubItem", &rifleItem, &bag, &club, 4);
        world.AddItem("brokenItem", &rifleItem, &bag, &broken, 6);
        world.AddItem("plainItem", &rifleItem, &bag, nullptr, 3);
    }

    Standin::GameWorld& world = Standin::GetWorld();
};

TEST_P(RestrictedRemoveAmmo, GameSeesTheExpectedSequence)
{
    const RemovalCase& removal = GetParam();
    AttachWith(removal.config);
    // The empty name stands for a null item and must not reach FindAs, as no item has that name.
    world.RemoveClipAmmo(removal.item.empty() ? nullptr : world.FindAs<Standin::GameItem>(removal.item), removal.flag);
    EXPECT_EQ(Seen(), Dumped(removal.expected));
}

INSTANTIATE_TEST_SUITE_P(Removals, RestrictedRemoveAmmo, ::testing::ValuesIn(kCases), CaseName());

} // namespace
