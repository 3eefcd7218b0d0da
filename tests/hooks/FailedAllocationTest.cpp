// A host allocation that fails inside a hook, as when the host cannot hold the
// path name it is asked for: the hook writes one error line and hands the call
// to the game as it came, and the next call acts as usual.
#include "support/HookFixture.h"

#include "AsaApi/HostNames.h"
#include "GameWorld.h"
#include "Journal.h"
#include "Standin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

using nlohmann::json;

json PassedOn(const std::string& hookName)
{
    return Expect::Error(hookName + " passed the call on unchanged: std::bad_alloc");
}

// UseEach with every allocation failing: each listed object goes to the game
// as the game called it, and only the game's own functions change the world.
std::vector<json> PassedOnSequence()
{
    return {PassedOn(HostNames::kUsed),
            Expect::Call(HostNames::kUsed, {"tonic", nullptr, 1}),
            Expect::Removed("backpack", "tonic"),
            PassedOn(HostNames::kConsumeAmmoItem),
            Expect::Call(HostNames::kConsumeAmmoItem, {"rifle", 2}),
            Expect::Field("rifle", "AShooterWeapon.CurrentAmmo", 28),
            PassedOn(HostNames::kRemoveClipAmmo),
            Expect::Call(HostNames::kRemoveClipAmmo, {"rifleItem", true}),
            Expect::Field("rifleItem", "UPrimalItem.WeaponClipAmmo", 0),
            PassedOn(HostNames::kAddItemDurability),
            Expect::Call(HostNames::kAddItemDurability, {"pick", Recorded(-1.5f), false}),
            Expect::Field("pick", "UPrimalItem.Durability", Recorded(100.0f - 1.5f))};
}

class FailedAllocation : public HookTest {
protected:
    std::optional<EveryHookWorld> objects{std::in_place};
};

TEST_F(FailedAllocation, EachHookPassesItsCallOnThenActsAgainOnceMemoryIsBack)
{
    AttachWith(EveryHookWorld::ListingEach());
    const std::int64_t liveBlocks = Standin::LiveHostBlocks();
    const std::int64_t badFrees = Standin::BadHostFrees();

    Standin::FailHostCall(HostNames::kMalloc);
    objects->UseEach();
    Standin::StopFailingHostCall(HostNames::kMalloc);
    EXPECT_EQ(Seen(), Dumped(PassedOnSequence()));
    EXPECT_EQ(Standin::LiveHostBlocks(), liveBlocks);
    EXPECT_EQ(Standin::BadHostFrees(), badFrees);

    // The same plug-in over a world as it was before the game's calls.
    Standin::GetWorld().Clear();
    objects.emplace();
    Standin::GetJournal().Clear();
    objects->UseEach();
    EXPECT_EQ(Seen(), Dumped(EveryHookWorld::ListedSequence()));
    EXPECT_EQ(Standin::LiveHostBlocks(), liveBlocks);
    EXPECT_EQ(Standin::BadHostFrees(), badFrees);
}

} // namespace
