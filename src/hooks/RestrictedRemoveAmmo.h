#pragma once

#include "AsaApi/HostSignatures.h"
#include "hooks/HookDescriptor.h"

// "UPrimalItem.RemoveClipAmmo(bool)": an item whose weapon fires a listed
// ammunition type has its clip emptied, and the game's removal does not run.
void RemoveClipAmmoHook(UPrimalItem* item, bool flag);
inline HostSignatures::RemoveClipAmmo gameRemoveClipAmmo = nullptr;
const HookDescriptor& RestrictedRemoveAmmoHook();
