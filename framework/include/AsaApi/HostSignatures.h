#pragma once

#include "AsaApi/FString.h"
#include "AsaApi/GameTypes.h"
#include "AsaApi/HostNames.h"
#include "AsaApi/Rcon.h"

#include <cstdint>

// The shapes of the host functions named in HostNames.h. Member functions take
// their object first.
namespace HostSignatures {

using Malloc = void* (*)(std::uint64_t bytes, std::uint32_t alignment);
using Realloc = void* (*)(void* block, std::uint64_t bytes, std::uint32_t alignment);
using Free = void (*)(void* block);

using Stricmp = std::int32_t (*)(const TCHAR* left, const TCHAR* right);
using GetPathName = void (*)(const UObject* self, const UObject* stopOuter, FString* result);
using GetClassDefaultObject = UObject* (*)(UClass* uClass);

using WeakObjectGet = UObject* (*)(FWeakObjectPtr* self, int evenIfPendingKill);
// The item creation differs between game builds: HostNames::AddNewItem.
using AddNewItem = HostNames::AddNewItem::Function;

// Called with the address of a soft class pointer, in every game build.
using ResolveSoftClass = UClass* (*)(void* softClassPtr);
using GetDefaultObject = UObject* (*)(UClass* self, bool createIfNeeded);

using RconSendMessage = void (*)(RCONClientConnection* self, int requestId, int type, FString* text);

// The intercepted game functions.
using RemoveClipAmmo = void (*)(UPrimalItem* self, bool flag);
using Used = void (*)(UPrimalItem* self, UPrimalItem* other, int value);
using ConsumeAmmoItem = void (*)(AShooterWeapon* self, int amount);
using AddItemDurability = void (*)(UPrimalItem* self, float amount, bool flag);

} // namespace HostSignatures
