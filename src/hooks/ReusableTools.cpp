/*
 * Passes durability changes on to the game, with the amount replaced by zero for a listed tool.
 * The game's function runs in every case, so only the number differs, never whether the call
 * happens.
 */
#include "hooks/ReusableTools.h"

#include "AsaApi/HostNames.h"
#include "base/Compiler.h"
#include "hooks/HookConfig.h"
#include "hooks/HookFailure.h"
#include "items/BlueprintPath.h"

namespace {

// 0.0 for a listed tool, gain or loss alike; the amount as given otherwise.
float DurabilityChange(UPrimalItem* item, float amount)
{
    const HookConfig config(ConfigList::ReusableTools);
    if (config.HasNothingToDo()) {
        return amount;
    }
    NarrowText path;
    BuildNarrowObjectPath(item, path);
    // With one match an amount of -5.0 becomes 0.0; with none, -5.0 goes on. Two matches do the
    // same as one.
    return config.TraceAndCount(TraceFormat::ToolItem, path) > 0 ? 0.0f : amount;
}

QUILLMOOR_NOINLINE void DecideThenCallGame(UPrimalItem* item, float amount, bool flag)
{
    // The amount as given is also the fallback, so a failure while deciding leaves the change as
    // the game asked for it.
    amount = DecideOrPassOn(HostNames::kAddItemDurability, amount, [&] { return DurabilityChange(item, amount); });
    return gameAddItemDurability(item, amount, flag);
}

} // namespace

void AddItemDurabilityHook(UPrimalItem* item, float amount, bool flag)
{
    if (item != nullptr && ConfigGivesWorkTo(ConfigList::ReusableTools)) {
        return DecideThenCallGame(item, amount, flag);
    }
    return gameAddItemDurability(item, amount, flag);
}

const HookDescriptor& ReusableToolsHook()
{
    static const HookDescriptor hook = DescribeHook(HostNames::kAddItemDurability, &AddItemDurabilityHook,
                                                    gameAddItemDurability, BlueprintPathNeeds());
    return hook;
}
