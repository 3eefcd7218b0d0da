// "UPrimalItem.AddItemDurability(float,bool)": a listed tool's durability changes
// by positive zero, gains and losses alike; every other amount reaches the game
// bit for bit.
#include "support/HookFixture.h"

#include "AsaApi/HostNames.h"
#include "GameWorld.h"
#include "Standin.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using nlohmann::json;

const std::string kPickPath = "Blueprint'/Game/Tools/Pick/Pick.Pick'";
const std::string kHatchetPath = "Blueprint'/Game/Tools/Hatchet/Hatchet.Hatchet'";
// The smallest positive float, a subnormal. A path that flushed subnormals to zero would lose it,
// which makes it a sharp test that an unlisted tool's amount is passed on untouched.
constexpr float kSmallest = std::numeric_limits<float>::denorm_min();

// Amounts go through Recorded because ordinary float comparison treats 0.0f and -0.0f as equal,
// while the rows for negative zero depend on telling them apart.
json Durability(const json& item, float amount, bool flag)
{
    return Expect::Call(HostNames::kAddItemDurability, {item, Recorded(amount), flag});
}

json DurabilityNow(const std::string& item, float value)
{
    return Expect::Field(item, "UPrimalItem.Durability", Recorded(value));
}

struct DurabilityCase {
    std::string name;
    json config;
    std::string item; // empty for none
    float amount;
    bool flag;
    std::vector<json> expected;
};

void PrintTo(const DurabilityCase& durabilityCase, std::ostream* out) { *out << durabilityCase.name; }

// Unlisted rows start from a durability of 100: -5.5f gives 94.5f. The sums are written in float
// arithmetic, as in 100.0f + 0.1f, so that the expected value carries the same rounding as a float
// addition in the game. Repeated entries still give one call with zero, unlike consumables, where
// each match counts. The flag is passed on unchanged for listed and unlisted tools alike. A null
// item keeps its amount even when the list has an empty entry; an item without a class matches
// that entry and gets zero.
const std::vector<DurabilityCase> kCases = {
    {"ListedToolLosesNothing", {{"ReusableTools", {kPickPath}}}, "pick", -5.5f, true, {Durability("pick", 0.0f, true)}},
    {"ListedToolGainsNothingEither",
     {{"ReusableTools", {kPickPath}}},
     "pick",
     7.25f,
     false,
     {Durability("pick", 0.0f, false)}},
    {"ListedToolGetsPositiveZeroForNegativeZero",
     {{"ReusableTools", {kPickPath}}},
     "pick",
     -0.0f,
     true,
     {Durability("pick", 0.0f, true)}},
    {"ListedTwiceActsAsOnce",
     {{"ReusableTools", {kPickPath, kHatchetPath, kPickPath}}},
     "pick",
     -1.0f,
     true,
     {Durability("pick", 0.0f, true)}},
    {"ListedToolWithDebugIsTracedFirst",
     {{"Debug", true}, {"ReusableTools", {kPickPath}}},
     "pick",
     -3.0f,
     true,
     {Expect::Info("CD: (Item) " + kPickPath), Durability("pick", 0.0f, true)}},
    {"UnlistedToolKeepsItsAmount",
     {{"ReusableTools", {kHatchetPath}}},
     "pick",
     -5.5f,
     true,
     {Durability("pick", -5.5f, true), DurabilityNow("pick", 100.0f - 5.5f)}},
    {"UnlistedToolKeepsNegativeZero",
     {{"ReusableTools", {kHatchetPath}}},
     "pick",
     -0.0f,
     false,
     {Durability("pick", -0.0f, false)}},
    {"UnlistedToolKeepsTheSmallestAmount",
     {{"ReusableTools", {kHatchetPath}}},
     "pick",
     kSmallest,
     true,
     {Durability("pick", kSmallest, true)}},
    {"UnlistedToolWithDebugIsTracedFirst",
     {{"Debug", true}, {"ReusableTools", {kHatchetPath}}},
     "pick",
     0.1f,
     false,
     {Expect::Info("CD: (Item) " + kPickPath), Durability("pick", 0.1f, false), DurabilityNow("pick", 100.0f + 0.1f)}},
    {"NullItemGoesToTheGameUntracedAndUnchanged",
     {{"Debug", true}, {"ReusableTools", {"", kPickPath}}},
     "",
     -5.5f,
     true,
     {Durability(nullptr, -5.5f, true)}},
    {"ItemWithoutClassIsTracedEmptyAndMatchesTheEmptyEntry",
     {{"Debug", true}, {"ReusableTools", {""}}},
     "classless",
     -2.0f,
     true,
     {Expect::Info("CD: (Item) "), Durability("classless", 0.0f, true)}},
    {"AbsentListPassesEveryAmountOn",
     {{"Debug", false}},
     "pick",
     -2.0f,
     true,
     {Durability("pick", -2.0f, true), DurabilityNow("pick", 100.0f - 2.0f)}},
    {"EntriesThatAreNotTheTextDoNotMatch",
     {{"ReusableTools",
       {1,
        false,
        nullptr,
        {kPickPath},
        {{"pick", kPickPath}},
        " " + kPickPath,
        "BLUEPRINT'/Game/Tools/Pick/Pick.Pick'"}}},
     "pick",
     -2.0f,
     true,
     {Durability("pick", -2.0f, true), DurabilityNow("pick", 100.0f - 2.0f)}},
};

// GoogleTest builds a new fixture for each row, so a durability changed by one row is set up again
// for the next through this constructor.
class ReusableTools : public HookTest, public ::testing::WithParamInterface<DurabilityCase> {
protected:
    ReusableTools()
    {
        auto& pick = world.AddClass("Pick", u"/Game/Tools/Pick/Pick.Default__Pick_C");
        auto& hatchet = world.AddClass("Hatchet", u"/Game/Tools/Hatchet/Hatchet.Default__Hatchet_C");
        auto& toolbelt = world.AddInventory("toolbelt");
        world.AddItem("pick", &pick, &toolbelt);
        world.AddItem("hatchet", &hatchet, &toolbelt);
        // Has the empty path, which lets a row show that an empty list entry is compared like
        // other text rather than skipped.
        world.AddItem("classless", nullptr, &toolbelt);
    }

    Standin::GameWorld& world = Standin::GetWorld();
};

TEST_P(ReusableTools, GameSeesTheExpectedSequence)
{
    const DurabilityCase& change = GetParam();
    AttachWith(change.config);
    // The empty name becomes a null item here, before any lookup, so the null row never asks the
    // world for an object with no name.
    world.AddDurability(change.item.empty() ? nullptr : world.FindAs<Standin::GameItem>(change.item), change.amount,
                        change.flag);
    EXPECT_EQ(Seen(), Dumped(change.expected));
}

// The rows are read at static initialisation, which is why the table precedes this line.
INSTANTIATE_TEST_SUITE_P(Changes, ReusableTools, ::testing::ValuesIn(kCases), CaseName());

} // namespace
