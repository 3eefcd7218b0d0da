#pragma once

#include <string>

// Names of the host functions and fields that the plug-in reaches through the
// framework's lookup, written as the host spells them. Kept as std::string so a
// lookup never builds a temporary.
namespace HostNames {

// Host allocator.
inline const std::string kMalloc = "FMemory.Malloc(unsigned__int64,unsignedint)";
inline const std::string kRealloc = "FMemory.Realloc(void*,unsigned__int64,unsignedint)";
inline const std::string kFree = "FMemory.Free(void*)";

// Blueprint paths.
inline const std::string kStricmp = "FGenericPlatformStricmp.Stricmp(wchar_t*,wchar_t*)";
inline const std::string kGetPathName = "UObjectBaseUtility.GetPathName(UObject*,FString&)";
inline const std::string kGetClassDefaultObject = "UVictoryCore.GetClassDefaultObject(UClass*)";
inline const std::string kClassPrivate = "UObjectBase.ClassPrivate";

// Reusable consumables.
inline const std::string kOwnerInventory = "UPrimalItem.OwnerInventory";
inline const std::string kWeakObjectGet = "FWeakObjectPtr.Get()";
inline const std::string kAddNewItem =
    "UPrimalItem.AddNewItem(TSubclassOf<UPrimalItem>,UPrimalInventoryComponent*,bool,bool,float,bool,int,bool,"
    "float,bool,TSubclassOf<UPrimalItem>,float,bool,bool,bool)";

// Reusable weapons.
inline const std::string kAssociatedPrimalItem = "AShooterWeapon.AssociatedPrimalItem";
inline const std::string kCurrentAmmo = "AShooterWeapon.CurrentAmmo";

// Restricted ammo removal.
inline const std::string kWeaponTemplate = "UPrimalItem.WeaponTemplate";
inline const std::string kLoadSynchronous = "TSoftClassPtr<UObject>.LoadSynchronous()";
inline const std::string kGetDefaultObject = "UClass.GetDefaultObject(bool)";
inline const std::string kWeaponAmmoItemTemplate = "AShooterWeapon.WeaponAmmoItemTemplate";
inline const std::string kWeaponClipAmmo = "UPrimalItem.WeaponClipAmmo";

// Reload over RCON.
inline const std::string kRconSendMessage = "RCONClientConnection.SendMessage(int,int,FString&)";

// The four intercepted game functions.
inline const std::string kRemoveClipAmmo = "UPrimalItem.RemoveClipAmmo(bool)";
inline const std::string kUsed = "UPrimalItem.Used(UPrimalItem*,int)";
inline const std::string kConsumeAmmoItem = "AShooterWeapon.ConsumeAmmoItem(int)";
inline const std::string kAddItemDurability = "UPrimalItem.AddItemDurability(float,bool)";

} // namespace HostNames
