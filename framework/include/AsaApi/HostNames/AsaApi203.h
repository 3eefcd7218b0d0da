#pragma once

#include "AsaApi/AddNewItemArguments.h"
#include "AsaApi/GameTypes.h"

#include <string>

// The host names of the game build in the headers of the framework's API
// version 2.03. Kept as std::string so a lookup never builds a temporary.
namespace HostNamesAsaApi203 {

inline constexpr const char* kTableName = "asaapi-2.03";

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
    "float,bool,TSubclassOf<UPrimalItem>,float,bool,bool,bool,bool,bool,bool,UWorld*)";

// Reusable weapons.
inline const std::string kAssociatedPrimalItem = "AShooterWeapon.AssociatedPrimalItem";
inline const std::string kCurrentAmmo = "AShooterWeapon.CurrentAmmo";

// Restricted ammo removal. The soft class pointer is resolved by a static
// function of the game's asset registry, given the pointer's address; the
// framework's own headers resolve it the same way.
inline const std::string kWeaponTemplate = "UPrimalItem.WeaponTemplate";
inline const std::string kResolveSoftClass = "UPrimalAssets.ClassAssetResolve(TSoftClassPtr<UObject>)";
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

// The item creation of this build: nineteen arguments, the fifteen of the
// classic build and four more. The framework's header passes both class
// references by address, as it does for some of its other host calls (others go
// by value); the game's name table cannot tell which the host expects, so this
// follows the header. The four added ones keep the creation as the classic build
// made it: no notification on the player's screen, milestones progress as
// usual, item updates are broadcast, and no world is passed, as the classic
// build took none.
struct AddNewItem {
    using Function = UPrimalItem* (*)(TSubclassOf<UPrimalItem>* itemClass, UPrimalInventoryComponent* inventory,
                                      bool equip, bool dontStack, float quality, bool forceNoBlueprint,
                                      int quantityOverride, bool forceBlueprint, float maxDifficultyClamp,
                                      bool createOnClient, TSubclassOf<UPrimalItem>* skinClass, float minRandomQuality,
                                      bool clampStats, bool ignoreAbsoluteMaxInventory, bool skipDenySpawningInMap,
                                      bool showHudNotification, bool dontProgressMilestones,
                                      bool dontBroadcastItemUpdate, UWorld* world);

    static constexpr bool kShowHudNotification = false;
    static constexpr bool kDontProgressMilestones = false;
    static constexpr bool kDontBroadcastItemUpdate = false;

    static UPrimalItem* Call(Function function, const AddNewItemArguments& a)
    {
        TSubclassOf<UPrimalItem> itemClass = a.itemClass;
        TSubclassOf<UPrimalItem> skinClass = a.skinClass;
        return function(&itemClass, a.inventory, a.equip, a.dontStack, a.quality, a.forceNoBlueprint,
                        a.quantityOverride, a.forceBlueprint, a.maxDifficultyClamp, a.createOnClient, &skinClass,
                        a.minRandomQuality, a.clampStats, a.ignoreAbsoluteMaxInventory, a.skipDenySpawningInMap,
                        kShowHudNotification, kDontProgressMilestones, kDontBroadcastItemUpdate, nullptr);
    }

    // A function of this build's shape that hands the arguments every build has
    // to `Create` and drops the four this build adds: what a test or a benchmark
    // puts in the game's place.
    template <UPrimalItem* (*Create)(const AddNewItemArguments&)>
    static UPrimalItem* Forwarding(TSubclassOf<UPrimalItem>* itemClass, UPrimalInventoryComponent* inventory,
                                   bool equip, bool dontStack, float quality, bool forceNoBlueprint,
                                   int quantityOverride, bool forceBlueprint, float maxDifficultyClamp,
                                   bool createOnClient, TSubclassOf<UPrimalItem>* skinClass, float minRandomQuality,
                                   bool clampStats, bool ignoreAbsoluteMaxInventory, bool skipDenySpawningInMap,
                                   bool /*showHudNotification*/, bool /*dontProgressMilestones*/,
                                   bool /*dontBroadcastItemUpdate*/, UWorld* /*world*/)
    {
        return Create({itemClass != nullptr ? *itemClass : TSubclassOf<UPrimalItem>{}, inventory, equip, dontStack,
                       quality, forceNoBlueprint, quantityOverride, forceBlueprint, maxDifficultyClamp, createOnClient,
                       skinClass != nullptr ? *skinClass : TSubclassOf<UPrimalItem>{}, minRandomQuality, clampStats,
                       ignoreAbsoluteMaxInventory, skipDenySpawningInMap});
    }
};

} // namespace HostNamesAsaApi203
