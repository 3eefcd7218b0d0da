// The cost of one hook call on the stand-in host, with lists of growing length.
// Most of it is the host's own path name; the plug-in's share should not grow
// with the lists.
#include "Standin.h"
#include "GameWorld.h"
#include "config/ConfigSnapshot.h"
#include "config/ConfigStore.h"
#include "hooks/RestrictedRemoveAmmo.h"
#include "hooks/ReusableConsumables.h"
#include "hooks/ReusableTools.h"
#include "hooks/ReusableWeapons.h"
#include "host/HostFunctions.h"
#include "items/BlueprintPath.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

// Game functions that do nothing, so only the hook is measured.
void NoUse(UPrimalItem*, UPrimalItem*, int) {}
void NoConsume(AShooterWeapon*, int) {}
void NoRemove(UPrimalItem*, bool) {}
void NoDurability(UPrimalItem*, float, bool) {}

// One tool and one rifle with its item, which all the benchmarks below share.
struct BenchWorld {
    Standin::GameItem* tool = nullptr;
    Standin::GameItem* rifleItem = nullptr;
    Standin::GameWeapon* rifle = nullptr;

    BenchWorld()
    {
        // Clears the host before anything is added; the host functions are resolved before a hook
        // first runs.
        Standin::Reset();
        ResolveHostFunctions();
        gameUsed = &NoUse;
        gameConsumeAmmoItem = &NoConsume;
        gameRemoveClipAmmo = &NoRemove;
        gameAddItemDurability = &NoDurability;
        auto& world = Standin::GetWorld();
        auto& inventory = world.AddInventory("bag");
        auto& pickClass = world.AddClass("Pick", u"/Game/Tools/Pick/Pick.Default__Pick_C");
        auto& ammoClass = world.AddClass("Bullet", u"/Game/Ammo/Bullet/Bullet.Default__Bullet_C");
        // Takes the ammo class's address, so that class is made first; this is the link the clip
        // ammo hook follows from weapon to ammo.
        auto& rifleClass = world.AddWeaponClass("Rifle", u"/Game/Weapons/Rifle/Rifle.Default__Rifle_C", &ammoClass);
        auto& rifleItemClass = world.AddClass("RifleItem", u"/Game/Weapons/Rifle/RifleItem.Default__RifleItem_C");
        tool = &world.AddItem("pick", &pickClass, &inventory);
        rifleItem = &world.AddItem("rifle item", &rifleItemClass, &inventory, &rifleClass, 30);
        rifle = &world.AddWeapon("rifle", &rifleClass, rifleItem, 30);
    }
};

// Built on the first call, whichever benchmark makes it, so any one of them can run alone. Each
// benchmark calls it before its timed loop.
BenchWorld& World()
{
    static BenchWorld world;
    return world;
}

// A config whose lists hold `length` other paths, plus `listed` when given.
void PublishLists(std::int64_t length, const std::string& listed)
{
    nlohmann::json list = nlohmann::json::array();
    for (std::int64_t entry = 0; entry < length; ++entry) {
        // Entry 3 becomes "Blueprint'/Game/Other/Item3.Item3'"; no object in the world has a path
        // under /Game/Other, so these entries never match.
        list.push_back("Blueprint'/Game/Other/Item" + std::to_string(entry) + ".Item" + std::to_string(entry) + "'");
    }
    if (!listed.empty()) {
        // Last in the list, where a search from the front would meet it after all the others.
        list.push_back(listed);
    }
    // The same list goes under all four keys, so every hook faces the same length.
    PublishConfig(CompileConfig({{"Debug", false},
                                 {"ReusableTools", list},
                                 {"ReusableWeapons", list},
                                 {"RestrictedRemoveAmmo", list},
                                 {"ReusableConsumables", list}}));
}

// The baseline for the others: it builds the tool's path and looks nothing up. The buffer is
// declared outside the loop and reused in each pass.
void BM_HostPathNameAlone(benchmark::State& state)
{
    auto* item = World().tool;
    NarrowText path;
    for (auto _ : state) {
        BuildNarrowObjectPath(item, path);
        benchmark::DoNotOptimize(path.View().data());
    }
}
BENCHMARK(BM_HostPathNameAlone);

void BM_ToolUnlisted(benchmark::State& state)
{
    auto* item = reinterpret_cast<UPrimalItem*>(World().tool);
    PublishLists(state.range(0), "");
    for (auto _ : state) {
        AddItemDurabilityHook(item, -1.0f, false);
    }
}
// The 0 gives empty lists, for which a hook need not build a path; from 1 up it must.
BENCHMARK(BM_ToolUnlisted)->Arg(0)->Arg(1)->Arg(100)->Arg(10000);

void BM_ToolListed(benchmark::State& state)
{
    auto* item = reinterpret_cast<UPrimalItem*>(World().tool);
    // The class's path name without its "Default__" and "_C": Pick.Default__Pick_C is listed as
    // Pick.Pick. The entry comes on top of `length`, so Arg(1) makes a list of two.
    PublishLists(state.range(0), "Blueprint'/Game/Tools/Pick/Pick.Pick'");
    for (auto _ : state) {
        AddItemDurabilityHook(item, -1.0f, false);
    }
}
BENCHMARK(BM_ToolListed)->Arg(1)->Arg(100)->Arg(10000);

// Lists the path of the rifle's item and not of the rifle, so the weapon's own path misses first
// and the second path has to be built as well.
void BM_WeaponListedByItem(benchmark::State& state)
{
    auto* weapon = reinterpret_cast<AShooterWeapon*>(World().rifle);
    PublishLists(state.range(0), "Blueprint'/Game/Weapons/Rifle/RifleItem.RifleItem'");
    for (auto _ : state) {
        ConsumeAmmoItemHook(weapon, 1);
    }
}
BENCHMARK(BM_WeaponListedByItem)->Arg(1)->Arg(100)->Arg(10000);

// The path looked up is that of Bullet, the ammo of the item's weapon class, and not that of the
// item passed in.
void BM_ClipAmmoUnlisted(benchmark::State& state)
{
    auto* item = reinterpret_cast<UPrimalItem*>(World().rifleItem);
    PublishLists(state.range(0), "");
    for (auto _ : state) {
        RemoveClipAmmoHook(item, false);
    }
}
BENCHMARK(BM_ClipAmmoUnlisted)->Arg(1)->Arg(100)->Arg(10000);

// The pick serves as the consumable. Being unlisted it is given no replacement, so the inventory
// does not grow from one pass to the next.
void BM_ConsumableUnlisted(benchmark::State& state)
{
    auto* item = reinterpret_cast<UPrimalItem*>(World().tool);
    PublishLists(state.range(0), "");
    for (auto _ : state) {
        UsedHook(item, nullptr, 0);
    }
}
BENCHMARK(BM_ConsumableUnlisted)->Arg(1)->Arg(100)->Arg(10000);

} // namespace
