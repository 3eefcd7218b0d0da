#include "hooks/ReusableTools.h"

#include "AsaApi/HostNames.h"
#include "hooks/HookConfig.h"
#include "hooks/HookFailure.h"
#include "hooks/OutOfLine.h"
#include "items/BlueprintPath.h"

namespace {

// 0.0 for a listed tool, gain or loss alike; the amount as given otherwise.
float DurabilityChange(UPrimalItem* item, float amount)
{
    const HookConfig config(ConfigList::ReusableTools);
    if (config.HasNothingToDo()) [[unlikely]] {
        return amount;
    }
    NarrowText path;
    BuildNarrowObjectPath(item, path);
    return config.TraceAndCount(TraceFormat::ToolItem, path) > 0 ? 0.0f : amount;
}

QUILLMOOR_OUT_OF_LINE void DecideThenCallGame(UPrimalItem* item, float amount, bool flag)
{
    amount = DecideOrPassOn(HostNames::kAddItemDurability, amount, [&] { return DurabilityChange(item, amount); });
    return gameAddItemDurability(item, amount, flag);
}

} // namespace

QUILLMOOR_HOOK_ENTRY void AddItemDurabilityHook(UPrimalItem* item, float amount, bool flag)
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
