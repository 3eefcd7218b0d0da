/*
 * Runs before the game's own use of an item and makes up for what is used. When the config gives
 * this list work, the item's path is counted in it and AddCopy runs once per match, putting a new
 * item in the inventory that holds the used one. Whatever happens there, the game's function then
 * runs with its arguments untouched.
 */
#include "hooks/ReusableConsumables.h"

#include "AsaApi/HostNames.h"
#include "base/Compiler.h"
#include "hooks/HookConfig.h"
#include "hooks/HookFailure.h"
#include "host/HostField.h"
#include "host/HostFunctions.h"
#include "items/BlueprintPath.h"

namespace {

// The item holds its inventory as a weak reference, which the host must turn into a pointer. Null
// when the host gives no address for the field.
UPrimalInventoryComponent* OwnerInventoryOf(UPrimalItem* item)
{
    auto* reference = HostField<FWeakObjectPtr>(item, HostNames::kOwnerInventory);
    if (reference == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<UPrimalInventoryComponent*>(GetHostFunctions().weakObjectGet(reference, 0));
}

// One new item of the used item's class in the inventory that holds it.
void AddCopy(UPrimalItem* item, UClass* uClass)
{
    UPrimalInventoryComponent* inventory = OwnerInventoryOf(item);
    AddNewItemArguments arguments;
    arguments.itemClass.uClass = uClass;
    arguments.inventory = inventory;
    // The only flag set, and the only count: one item, never a blueprint of it.
    arguments.forceNoBlueprint = true;
    arguments.quantityOverride = 1;
    HostNames::AddNewItem::Call(GetHostFunctions().addNewItem, arguments);
}

// The result carries no decision: DecideOrPassOn needs a value to return, and the caller drops it.
bool AddCopiesIfReusable(UPrimalItem* item)
{
    const HookConfig config(ConfigList::ReusableConsumables);
    if (config.HasNothingToDo()) {
        return true;
    }
    NarrowText path;
    UClass* itemClass = BuildNarrowObjectPath(item, path);
    // A path listed twice adds two items.
    const int copies = config.TraceAndCount(TraceFormat::ConsumableItem, path);
    // The copies are made while the item is still unused, since the game's function runs only
    // afterwards. With a count of 0 nothing is added.
    for (int copy = 0; copy < copies; ++copy) {
        AddCopy(item, itemClass);
    }
    return true;
}

QUILLMOOR_NOINLINE void DecideThenCallGame(UPrimalItem* item, UPrimalItem* other, int value)
{
    // A failure is logged and ends the adding; copies made before it stay.
    DecideOrPassOn(HostNames::kUsed, false, [&] { return AddCopiesIfReusable(item); });
    return gameUsed(item, other, value);
}

} // namespace

void UsedHook(UPrimalItem* item, UPrimalItem* other, int value)
{
    if (item != nullptr && ConfigGivesWorkTo(ConfigList::ReusableConsumables)) {
        return DecideThenCallGame(item, other, value);
    }
    return gameUsed(item, other, value);
}

const HookDescriptor& ReusableConsumablesHook()
{
    static const HookDescriptor hook =
        DescribeHook(HostNames::kUsed, &UsedHook, gameUsed,
                     BlueprintPathNeeds({&HostNames::kWeakObjectGet, &HostNames::kAddNewItem}));
    return hook;
}
