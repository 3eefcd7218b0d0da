#pragma once

#include "AsaApi/HostSignatures.h"
#include "hooks/HookDescriptor.h"

// "UPrimalItem.AddItemDurability(float,bool)": a listed tool's durability changes
// by 0.0, losses and gains alike.
void AddItemDurabilityHook(UPrimalItem* item, float amount, bool flag);
inline HostSignatures::AddItemDurability gameAddItemDurability = nullptr;
const HookDescriptor& ReusableToolsHook();
