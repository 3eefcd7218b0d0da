// A field name that a game update renamed, so the host's lookup of it gives
// null on every call: a path the host cannot tell is traced empty yet matches
// no entry, not even ""; a field that cannot be written is left alone while the
// hook's decision stands; every other hook acts as usual.
#include "support/HookFixture.h"

#include "AsaApi/HostNames.h"
#include "Standin.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using Sequence = std::vector<json>;

// Each object of EveryHookWorld listed under its hook's key, the rifle by its
// item so that its item path is looked at, and the empty entry under every key.
json ListingEachAndTheEmptyEntry()
{
    return {{"Debug", true},
            {"ReusableConsumables", {EveryHookWorld::kTonicPath, ""}},
            {"ReusableWeapons", {EveryHookWorld::kRifleItemPath, ""}},
            {"RestrictedRemoveAmmo", {EveryHookWorld::kBulletPath, ""}},
            {"ReusableTools", {EveryHookWorld::kPickPath, ""}}};
}

// What the game sees of each of UseEach's four calls.
struct FieldCase {
    std::string name;
    std::string field; // empty: every field known
    Sequence tonic;
    Sequence rifle;
    Sequence rifleItem;
    Sequence pick;
};

void PrintTo(const FieldCase& fieldCase, std::ostream* out) { *out << fieldCase.name; }

Sequence Then(Sequence first, const Sequence& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

json Traced(const std::string& line) { return Expect::Info(line); }

// Built when the tests are listed, after the fixture's paths are.
std::vector<FieldCase> FieldCases()
{
    const std::string& tonicPath = EveryHookWorld::kTonicPath;
    const std::string& riflePath = EveryHookWorld::kRiflePath;
    const std::string& rifleItemPath = EveryHookWorld::kRifleItemPath;
    const std::string& bulletPath = EveryHookWorld::kBulletPath;
    const std::string& pickPath = EveryHookWorld::kPickPath;

    const json used = Expect::Call(HostNames::kUsed, {"tonic", nullptr, 1});
    const json usedUp = Expect::Removed("backpack", "tonic");
    const json clipEmptied = Expect::Field("rifleItem", "UPrimalItem.WeaponClipAmmo", 0);
    const json gameRemovesTheClip = Expect::Call(HostNames::kRemoveClipAmmo, {"rifleItem", true});

    const Sequence tonicCopied = {Traced("CI: " + tonicPath), Expect::AddNewItem("Tonic", "backpack", "Tonic#2"), used,
                                  usedUp};
    const Sequence rifleKeptFull = {Traced("CA: " + riflePath), Traced("CA: (Item) " + rifleItemPath),
                                    Expect::Field("rifle", "AShooterWeapon.CurrentAmmo", 999),
                                    Expect::Call(HostNames::kConsumeAmmoItem, {"rifle", 0})};
    const Sequence rifleConsumes = {Expect::Call(HostNames::kConsumeAmmoItem, {"rifle", 2}),
                                    Expect::Field("rifle", "AShooterWeapon.CurrentAmmo", 28)};
    const Sequence clipTakenByTheHook = {Traced("RA: " + bulletPath), clipEmptied};
    const Sequence pickKept = {Traced("CD: (Item) " + pickPath),
                               Expect::Call(HostNames::kAddItemDurability, {"pick", 0.0, false})};

    return {
        {"EveryFieldKnown", "", tonicCopied, rifleKeptFull, clipTakenByTheHook, pickKept},
        // The ammunition's path is of a class the weapon names, not of an object.
        {"ClassUnknownNoObjectPathMatches",
         HostNames::kClassPrivate,
         {Traced("CI: "), used, usedUp},
         Then({Traced("CA: "), Traced("CA: (Item) ")}, rifleConsumes),
         clipTakenByTheHook,
         {Traced("CD: (Item) "), Expect::Call(HostNames::kAddItemDurability, {"pick", Recorded(-1.5f), false}),
          Expect::Field("pick", "UPrimalItem.Durability", Recorded(100.0f - 1.5f))}},
        // As for an item whose inventory is gone: the game is asked for an item in none.
        {"OwnerInventoryUnknownNewItemGoesNowhere",
         HostNames::kOwnerInventory,
         {Traced("CI: " + tonicPath), Expect::AddNewItem("Tonic", nullptr, nullptr), used, usedUp},
         rifleKeptFull,
         clipTakenByTheHook,
         pickKept},
        {"AssociatedItemUnknownItemPathMatchesNothing", HostNames::kAssociatedPrimalItem, tonicCopied,
         Then({Traced("CA: " + riflePath), Traced("CA: (Item) ")}, rifleConsumes), clipTakenByTheHook, pickKept},
        {"CurrentAmmoUnknownWeaponStillConsumesNothing",
         HostNames::kCurrentAmmo,
         tonicCopied,
         {Traced("CA: " + riflePath), Traced("CA: (Item) " + rifleItemPath),
          Expect::Call(HostNames::kConsumeAmmoItem, {"rifle", 0})},
         clipTakenByTheHook,
         pickKept},
        // No weapon class: nothing to trace, and the game's removal runs.
        {"WeaponTemplateUnknownGameRemovesTheClip",
         HostNames::kWeaponTemplate,
         tonicCopied,
         rifleKeptFull,
         {gameRemovesTheClip, clipEmptied},
         pickKept},
        {"AmmoTemplateUnknownAmmoPathMatchesNothing",
         HostNames::kWeaponAmmoItemTemplate,
         tonicCopied,
         rifleKeptFull,
         {Traced("RA: "), gameRemovesTheClip, clipEmptied},
         pickKept},
        // The clip keeps its rounds, and still none go back through the game.
        {"ClipAmmoUnknownGameRemovalStillSkipped",
         HostNames::kWeaponClipAmmo,
         tonicCopied,
         rifleKeptFull,
         {Traced("RA: " + bulletPath)},
         pickKept},
    };
}

class MissingHostFields : public HookTest, public ::testing::WithParamInterface<FieldCase> {
protected:
    EveryHookWorld objects;
};

TEST_P(MissingHostFields, GameSeesTheExpectedSequence)
{
    const FieldCase& fieldCase = GetParam();
    if (!fieldCase.field.empty()) {
        Standin::ForgetHostName(fieldCase.field);
    }
    AttachWith(ListingEachAndTheEmptyEntry());
    objects.UseEach();
    EXPECT_EQ(Seen(), Dumped(Then(Then(Then(fieldCase.tonic, fieldCase.rifle), fieldCase.rifleItem), fieldCase.pick)));
}

INSTANTIATE_TEST_SUITE_P(Fields, MissingHostFields, ::testing::ValuesIn(FieldCases()), CaseName());

} // namespace
