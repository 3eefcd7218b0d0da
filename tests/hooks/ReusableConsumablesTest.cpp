// "UPrimalItem.Used(UPrimalItem*,int)": a listed consumable first has a new item
// of its class made in the inventory that holds it, once per matching entry,
// and the game's use goes on with its arguments unchanged.
#include "support/HookFixture.h"

#include "AsaApi/HostNames.h"
#include "GameWorld.h"
#include "Standin.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

const std::string kTonicPath = "Blueprint'/Game/Items/Tonic/Tonic.Tonic'";
const std::string kBerryPath = "Blueprint'/Game/Items/Berry/Berry.Berry'";

// The game's own use of `item`, with the other two arguments every case passes.
json Used(const json& item) { return Expect::Call(HostNames::kUsed, {item, "berry", -7}); }

struct UseCase {
    std::string name;
    json config;
    std::string item; // the used item; empty for none
    std::vector<json> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name for a failing
// parameter instead of its raw bytes.
void PrintTo(const UseCase& useCase, std::ostream* out) { *out << useCase.name; }

// Matching compares the complete text of an entry: a trailing space, a lower-case "tonic", or the
// right text nested in an array or object does not count. The list {Tonic, Berry, Tonic} therefore
// gives Tonic#2, Tonic#3, one Used and one Removed. A null item skips both trace and matching,
// even with an empty entry listed, while an item without a class has the empty path and does match
// that entry. Rows for "loose" and "stranded" expect no Removed event, since neither has an
// inventory to leave.
const std::vector<UseCase> kCases = {
    {"UnlistedItemGoesToTheGameAlone",
     {{"ReusableConsumables", {kBerryPath}}},
     "tonic",
     {Used("tonic"), Expect::Removed("backpack", "tonic")}},
    {"UnlistedItemWithDebugIsTracedFirst",
     {{"Debug", true}, {"ReusableConsumables", {kBerryPath}}},
     "tonic",
     {Expect::Info("CI: " + kTonicPath), Used("tonic"), Expect::Removed("backpack", "tonic")}},
    {"ListedItemGetsANewItemBeforeTheGameUsesIt",
     {{"Debug", false}, {"ReusableConsumables", {kBerryPath, kTonicPath}}},
     "tonic",
     {Expect::AddNewItem("Tonic", "backpack", "Tonic#2"), Used("tonic"), Expect::Removed("backpack", "tonic")}},
    {"ListedItemWithDebugIsTracedBeforeTheNewItem",
     {{"Debug", true}, {"ReusableConsumables", {kTonicPath}}},
     "tonic",
     {Expect::Info("CI: " + kTonicPath), Expect::AddNewItem("Tonic", "backpack", "Tonic#2"), Used("tonic"),
      Expect::Removed("backpack", "tonic")}},
    {"ListedTwiceGivesTwoNewItemsAndOneUse",
     {{"ReusableConsumables", {kTonicPath, kBerryPath, kTonicPath}}},
     "tonic",
     {Expect::AddNewItem("Tonic", "backpack", "Tonic#2"), Expect::AddNewItem("Tonic", "backpack", "Tonic#3"),
      Used("tonic"), Expect::Removed("backpack", "tonic")}},
    {"NullItemGoesToTheGameUntracedAndUnmatched",
     {{"Debug", true}, {"ReusableConsumables", {"", kTonicPath}}},
     "",
     {Used(nullptr)}},
    {"ItemWithoutClassIsTracedEmptyAndMatchesTheEmptyEntry",
     {{"Debug", true}, {"ReusableConsumables", {"", kTonicPath}}},
     "classless",
     {Expect::Info("CI: "), Expect::AddNewItem(nullptr, "backpack", "item#2"), Used("classless"),
      Expect::Removed("backpack", "classless")}},
    {"EmptyEntryMatchesNoItemWithAClass",
     {{"ReusableConsumables", {""}}},
     "tonic",
     {Used("tonic"), Expect::Removed("backpack", "tonic")}},
    {"ItemOutsideEveryInventoryAsksForANewItemInNone",
     {{"ReusableConsumables", {kTonicPath}}},
     "loose",
     {Expect::AddNewItem("Tonic", nullptr, nullptr), Used("loose")}},
    {"ItemWhoseInventoryIsGoneAsksForANewItemInNone",
     {{"ReusableConsumables", {kTonicPath}}},
     "stranded",
     {Expect::AddNewItem("Tonic", nullptr, nullptr), Used("stranded")}},
    {"AbsentListWithDebugOnlyTraces",
     {{"Debug", true}},
     "tonic",
     {Expect::Info("CI: " + kTonicPath), Used("tonic"), Expect::Removed("backpack", "tonic")}},
    {"EmptyListAndNoDebugGoToTheGameAlone",
     {{"ReusableConsumables", json::array()}},
     "tonic",
     {Used("tonic"), Expect::Removed("backpack", "tonic")}},
    {"EntriesThatAreNotTheTextDoNotMatch",
     {{"ReusableConsumables",
       {5,
        true,
        nullptr,
        {kTonicPath},
        {{"path", kTonicPath}},
        kTonicPath + " ",
        "Blueprint'/Game/Items/Tonic/Tonic.tonic'"}}},
     "tonic",
     {Used("tonic"), Expect::Removed("backpack", "tonic")}},
};

// Serves both TEST_P and TEST_F. Only the TEST_P body may call GetParam(), because a plain TEST_F
// has no parameter.
class ReusableConsumables : public HookTest, public ::testing::WithParamInterface<UseCase> {
protected:
    ReusableConsumables()
    {
        auto& tonic = world.AddClass("Tonic", u"/Game/Items/Tonic/Tonic.Default__Tonic_C");
        auto& berry = world.AddClass("Berry", u"/Game/Items/Berry/Berry.Default__Berry_C");
        auto& backpack = world.AddInventory("backpack");
        auto& crate = world.AddInventory("crate");
        world.AddItem("tonic", &tonic, &backpack);
        world.AddItem("berry", &berry, &backpack);
        // Without a class there is no path name to convert, so this item's path is the empty text.
        world.AddItem("classless", nullptr, &backpack);
        world.AddItem("loose", &tonic, nullptr);
        world.AddItem("stranded", &tonic, &crate);
        // The crate goes only after "stranded" was put into it, which leaves an item whose
        // inventory existed once; "loose" never had one. Both must lead to a new item being asked
        // for with a null inventory.
        world.DestroyObject(crate);
    }

    Standin::GameItem* Item(const std::string& name) { return world.FindAs<Standin::GameItem>(name); }

    Standin::GameWorld& world = Standin::GetWorld();
};

TEST_P(ReusableConsumables, GameSeesTheExpectedSequence)
{
    AttachWith(GetParam().config);
    // An empty name stands for a null item. The berry and -7 are the values Used() expects, so a
    // hook that altered either argument would fail the comparison.
    world.UseItem(GetParam().item.empty() ? nullptr : Item(GetParam().item), Item("berry"), -7);
    EXPECT_EQ(Seen(), Dumped(GetParam().expected));
}

// ValuesIn copies the rows during static initialisation, so kCases has to be defined above this
// line.
INSTANTIATE_TEST_SUITE_P(Uses, ReusableConsumables, ::testing::ValuesIn(kCases), CaseName());

// Complements the table by looking at ownership afterwards: two matching entries give two items,
// and both must belong to the backpack while the used tonic belongs to nothing.
TEST_F(ReusableConsumables, TheNewItemsWaitInTheInventoryOfTheUsedOne)
{
    AttachWith({{"ReusableConsumables", {kTonicPath, kTonicPath}}});
    auto* backpack = world.FindAs<Standin::GameInventory>("backpack");
    // The other two arguments are null and 0 here, so making the new items must not depend on
    // them.
    world.UseItem(Item("tonic"), nullptr, 0);
    EXPECT_EQ(world.OwnerOf(*Item("Tonic#2")), backpack);
    EXPECT_EQ(world.OwnerOf(*Item("Tonic#3")), backpack);
    EXPECT_EQ(world.OwnerOf(*Item("tonic")), nullptr) << "the game used the item up as usual";
}

} // namespace
