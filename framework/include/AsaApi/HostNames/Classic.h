#pragma once

#include "AsaApi/AddNewItemArguments.h"
#include "AsaApi/GameTypes.h"

#include <string>

// The host names of the game build the plug-in was first written against.
// Kept as std::string so a lookup never builds a temporary.
namespace HostNamesClassic {

inline constexpr const char* kTableName = "classic";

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

// Restricted ammo removal. The soft class pointer is resolved by a member
// function of the pointer itself.
inline const std::string kWeaponTemplate = "UPrimalItem.WeaponTemplate";
inline const std::string kResolveSoftClass = "TSoftClassPtr<UObject>.LoadSynchronous()";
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

// The item creation of this build: fifteen arguments, class references by value.
struct AddNewItem {
    using Function = UPrimalItem* (*)(TSubclassOf<UPrimalItem> itemClass, UPrimalInventoryComponent* inventory,
                                      bool equip, bool dontStack, float quality, bool forceNoBlueprint,
                                      int quantityOverride, bool forceBlueprint, float maxDifficultyClamp,
                                      bool createOnClient, TSubclassOf<UPrimalItem> skinClass, float minRandomQuality,
                                      bool clampStats, bool ignoreAbsoluteMaxInventory, bool skipDenySpawningInMap);

    static UPrimalItem* Call(Function function, const AddNewItemArguments& a)
    {
        return function(a.itemClass, a.inventory, a.equip, a.dontStack, a.quality, a.forceNoBlueprint,
                        a.quantityOverride, a.forceBlueprint, a.maxDifficultyClamp, a.createOnClient, a.skinClass,
                        a.minRandomQuality, a.clampStats, a.ignoreAbsoluteMaxInventory, a.skipDenySpawningInMap);
    }

    // A function of this build's shape that hands its arguments to `Create`:
    // what a test or a benchmark puts in the game's place.
    template <UPrimalItem* (*Create)(const AddNewItemArguments&)>
    static UPrimalItem* Forwarding(TSubclassOf<UPrimalItem> itemClass, UPrimalInventoryComponent* inventory, bool equip,
                                   bool dontStack, float quality, bool forceNoBlueprint, int quantityOverride,
                                   bool forceBlueprint, float maxDifficultyClamp, bool createOnClient,
                                   TSubclassOf<UPrimalItem> skinClass, float minRandomQuality, bool clampStats,
                                   bool ignoreAbsoluteMaxInventory, bool skipDenySpawningInMap)
    {
        return Create({itemClass, inventory, equip, dontStack, quality, forceNoBlueprint, quantityOverride,
                       forceBlueprint, maxDifficultyClamp, createOnClient, skinClass, minRandomQuality, clampStats,
                       ignoreAbsoluteMaxInventory, skipDenySpawningInMap});
    }
};

} // namespace HostNamesClassic
