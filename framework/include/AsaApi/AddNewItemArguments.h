#pragma once

#include "AsaApi/GameTypes.h"

// The arguments of the game's item creation ("UPrimalItem.AddNewItem") that
// every game build has, in their order. Each build's host names table says how
// they are passed, and what it adds after them.
struct AddNewItemArguments {
    TSubclassOf<UPrimalItem> itemClass;
    UPrimalInventoryComponent* inventory = nullptr;
    bool equip = false;
    bool dontStack = false;
    float quality = 0.0f;
    bool forceNoBlueprint = false;
    int quantityOverride = 0;
    bool forceBlueprint = false;
    float maxDifficultyClamp = 0.0f;
    bool createOnClient = false;
    TSubclassOf<UPrimalItem> skinClass;
    float minRandomQuality = 0.0f;
    bool clampStats = false;
    bool ignoreAbsoluteMaxInventory = false;
    bool skipDenySpawningInMap = false;
};
