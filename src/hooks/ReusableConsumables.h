#pragma once

#include "AsaApi/HostSignatures.h"
#include "hooks/HookDescriptor.h"

// "UPrimalItem.Used(UPrimalItem*,int)": a listed consumable first has a new item
// of its class made in its inventory, once per matching entry; the use goes on.
void UsedHook(UPrimalItem* item, UPrimalItem* other, int value);
inline HostSignatures::Used gameUsed = nullptr;
const HookDescriptor& ReusableConsumablesHook();
