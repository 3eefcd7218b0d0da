#include "hooks/ReusableTools.h"

#include "config/ConfigStore.h"
#include "hooks/HookFailure.h"
#include "host/HostNames.h"
#include "items/BlueprintPath.h"
#include "items/ListMatching.h"

namespace {

// 0.0 for a listed tool, gain or loss alike; the amount as given otherwise.
float DurabilityChange(UPrimalItem* item, float amount)
{
    const ConfigReader config;
    const bool debug = IsDebugEnabled(*config);
    const CompiledList& reusable = GetConfiguredList(*config, ConfigList::ReusableTools);
    if (!debug && reusable.IsEmpty()) {
        return amount;
    }
    NarrowText path;
    BuildNarrowObjectPath(item, path);
    if (debug) {
        WriteTraceLine("CD: (Item) {}", path.View());
    }
    return reusable.CountMatches(path.View()) > 0 ? 0.0f : amount;
}

} // namespace

void AddItemDurabilityHook(UPrimalItem* item, float amount, bool flag)
{
    if (item != nullptr) {
        try {
            amount = DurabilityChange(item, amount);
        } catch (...) {
            ReportHookFailure(HostNames::kAddItemDurability.c_str());
        }
    }
    return gameAddItemDurability(item, amount, flag);
}
