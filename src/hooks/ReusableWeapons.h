#pragma once

#include "AsaApi/HostSignatures.h"
#include "hooks/HookDescriptor.h"

// "AShooterWeapon.ConsumeAmmoItem(int)": a weapon listed by its own path or by
// its associated item's path gets 999 rounds and consumes nothing.
void ConsumeAmmoItemHook(AShooterWeapon* weapon, int amount);
inline HostSignatures::ConsumeAmmoItem gameConsumeAmmoItem = nullptr;
const HookDescriptor& ReusableWeaponsHook();
