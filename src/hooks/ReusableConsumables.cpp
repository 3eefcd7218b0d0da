#include "hooks/ReusableConsumables.h"

#include "config/ConfigStore.h"
#include "hooks/HookFailure.h"
#include "host/HostField.h"
#include "host/HostFunctions.h"
#include "host/HostNames.h"
#include "items/BlueprintPath.h"
#include "items/ListMatching.h"

namespace {

UPrimalInventoryComponent* OwnerInventoryOf(UPrimalItem* item)
{
    auto* reference = HostField<FWeakObjectPtr>(item, HostNames::kOwnerInventory);
    if (reference == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<UPrimalInventoryComponent*>(GetHostFunctions().weakObjectGet(reference, 0));
}

// One new item of the used item's class in the inventory that holds it.
void AddCopy(UPrimalItem* item)
{
    UPrimalInventoryComponent* inventory = OwnerInventoryOf(item);
    const TSubclassOf<UPrimalItem> itemClass{ClassOf(item)};
    GetHostFunctions().addNewItem(itemClass, inventory, false, false, 0.0f, true, 1, false, 0.0f, false,
                                  TSubclassOf<UPrimalItem>{}, 0.0f, false, false, false);
}

void AddCopiesIfReusable(UPrimalItem* item)
{
    const ConfigReader config;
    const bool debug = IsDebugEnabled(*config);
    const CompiledList& reusable = GetConfiguredList(*config, ConfigList::ReusableConsumables);
    if (!debug && reusable.IsEmpty()) {
        return;
    }
    NarrowText path;
    BuildNarrowObjectPath(item, path);
    if (debug) {
        WriteTraceLine("CI: {}", path.View());
    }
    // A path listed twice adds two items.
    const int copies = reusable.CountMatches(path.View());
    for (int copy = 0; copy < copies; ++copy) {
        AddCopy(item);
    }
}

} // namespace

void UsedHook(UPrimalItem* item, UPrimalItem* other, int value)
{
    if (item != nullptr) {
        try {
            AddCopiesIfReusable(item);
        } catch (...) {
            ReportHookFailure(HostNames::kUsed.c_str());
        }
    }
    return gameUsed(item, other, value);
}
