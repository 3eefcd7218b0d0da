// The game's item creation in the shape of the game build whose host names the
// stand-in hosts (AsaApi/HostNames.h): each shape takes its arguments as that
// build passes them and hands them to GameWorld::CreateItem.
#include "GameAddNewItem.h"

#include "AsaApi/HostNames.h"
#include "GameWorld.h"

namespace Standin {
namespace {

#if defined(ASAAPI_HOST_NAMES_ASAAPI_2_03)
// Class references by address; four more arguments after the fifteen.
UPrimalItem* GameAddNewItem(TSubclassOf<UPrimalItem>* itemClass, UPrimalInventoryComponent* inventory, bool equip,
                            bool dontStack, float quality, bool forceNoBlueprint, int quantityOverride,
                            bool forceBlueprint, float maxDifficultyClamp, bool createOnClient,
                            TSubclassOf<UPrimalItem>* skinClass, float minRandomQuality, bool clampStats,
                            bool ignoreAbsoluteMaxInventory, bool skipDenySpawningInMap, bool showHudNotification,
                            bool dontProgressMilestones, bool dontBroadcastItemUpdate, UWorld* world)
{
    // The two classes arrive as addresses. A null address becomes an empty class reference, so
    // CreateItem gets plain values and has no pointer to check. The values are matched to the
    // fields by position: two neighboring flags given in the wrong order would still compile and
    // only show up as swapped values in the journal.
    const AddNewItemArguments arguments{itemClass != nullptr ? *itemClass : TSubclassOf<UPrimalItem>{},
                                        inventory,
                                        equip,
                                        dontStack,
                                        quality,
                                        forceNoBlueprint,
                                        quantityOverride,
                                        forceBlueprint,
                                        maxDifficultyClamp,
                                        createOnClient,
                                        skinClass != nullptr ? *skinClass : TSubclassOf<UPrimalItem>{},
                                        minRandomQuality,
                                        clampStats,
                                        ignoreAbsoluteMaxInventory,
                                        skipDenySpawningInMap};
    // The four arguments that only this shape has travel as a JSON array in call order. CreateItem
    // appends them to the fifteen, so the journal's "args" has nineteen entries here. The world
    // goes in by its name, or as null when there is none.
    return GameWorld::CreateItem(arguments,
                                 {showHudNotification, dontProgressMilestones, dontBroadcastItemUpdate, NameOf(world)});
}
#else
// Fifteen arguments, class references by value.
UPrimalItem* GameAddNewItem(TSubclassOf<UPrimalItem> itemClass, UPrimalInventoryComponent* inventory, bool equip,
                            bool dontStack, float quality, bool forceNoBlueprint, int quantityOverride,
                            bool forceBlueprint, float maxDifficultyClamp, bool createOnClient,
                            TSubclassOf<UPrimalItem> skinClass, float minRandomQuality, bool clampStats,
                            bool ignoreAbsoluteMaxInventory, bool skipDenySpawningInMap)
{
    // Class references are values already and pass straight through. As in the other shape,
    // position alone ties each value to its field, so a change to the order must be made in both.
    const AddNewItemArguments arguments{itemClass,
                                        inventory,
                                        equip,
                                        dontStack,
                                        quality,
                                        forceNoBlueprint,
                                        quantityOverride,
                                        forceBlueprint,
                                        maxDifficultyClamp,
                                        createOnClient,
                                        skinClass,
                                        minRandomQuality,
                                        clampStats,
                                        ignoreAbsoluteMaxInventory,
                                        skipDenySpawningInMap};
    // With an empty array CreateItem's loop adds nothing, and the journal's "args" holds just the
    // fifteen.
    return GameWorld::CreateItem(arguments, nlohmann::json::array());
}
#endif

// The shape must be the one the plug-in calls.
constexpr HostNames::AddNewItem::Function kGameAddNewItem = &GameAddNewItem;

} // namespace

// Takes the address from the typed constant and not from the function itself: reinterpret_cast
// would accept a function of whatever shape, while the constant's initialization fails to compile
// when the signature differs from the one in HostNames.
void* GameAddNewItemAddress() { return reinterpret_cast<void*>(kGameAddNewItem); }

} // namespace Standin
