#pragma once

#include "AsaApi/AddNewItemArguments.h"
#include "AsaApi/FString.h"
#include "AsaApi/GameTypes.h"
#include "AsaApi/HostExport.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Standin {

class Journal;

enum class ObjectKind { Class, Item, Weapon, Inventory, Player, Object };

// Every game object starts with its class, as the host's objects do, so the
// plug-in's "UObjectBase.ClassPrivate" lookup works on any of them.
struct GameObject {
    // The world owns every kind of object through this base.
    virtual ~GameObject() = default;

    UClass* classPrivate = nullptr;
    ObjectKind kind = ObjectKind::Object;
    std::string name;        // the name a test or scenario knows it by
    std::u16string pathName; // what "UObjectBaseUtility.GetPathName" reports
    std::int32_t index = -1; // slot in the world's object table (weak references)
    std::int32_t serial = 1;
    bool alive = true;
};

struct GameClass : GameObject {
    GameObject* defaultObject = nullptr;
};

// Stand-in for the game's soft class reference: resolves to a class or to none.
struct SoftClassRef {
    GameClass* target = nullptr;
};

struct GameItem : GameObject {
    FWeakObjectPtr ownerInventory;
    SoftClassRef weaponTemplate;
    std::int32_t weaponClipAmmo = 0;
    float durability = 100.0f;
};

struct GameWeapon : GameObject {
    GameItem* associatedPrimalItem = nullptr;
    std::int32_t currentAmmo = 0;
    GameClass* weaponAmmoItemTemplate = nullptr;
};

struct GameInventory : GameObject {
    std::vector<GameItem*> items;
};

struct GamePlayer : GameObject {};

// The small game behind the stand-in framework. Its actions call the four item
// functions through the hook registry, so an installed hook runs in their place.
class ASAAPI_API GameWorld {
public:
    GameWorld();
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // A class whose default object has `defaultObjectPath` as its path name; with
    // no path the class has no default object.
    GameClass& AddClass(const std::string& name, std::optional<std::u16string> defaultObjectPath);
    // A weapon class: its default object is a weapon declaring `ammoItemClass`.
    GameClass& AddWeaponClass(const std::string& name, const std::u16string& defaultObjectPath,
                              GameClass* ammoItemClass);
    GameInventory& AddInventory(const std::string& name);
    GameItem& AddItem(const std::string& name, GameClass* itemClass, GameInventory* owner,
                      GameClass* weaponClass = nullptr, std::int32_t clipRounds = 0);
    GameWeapon& AddWeapon(const std::string& name, GameClass* weaponClass, GameItem* associatedItem,
                          std::int32_t currentAmmo);
    GamePlayer& AddPlayer(const std::string& name);

    GameObject* Find(const std::string& name) const;
    template <typename T>
    T* FindAs(const std::string& name) const
    {
        return static_cast<T*>(Find(name));
    }

    // Moves `item` into `inventory` (null: out of every inventory).
    void PutInInventory(GameItem& item, GameInventory* inventory);
    GameInventory* OwnerOf(const GameItem& item) const;
    // Unsets a weak reference as the game does when its object goes away.
    void DestroyObject(GameObject& object);

    // What players do; each calls the item function through the hook registry.
    void UseItem(GameItem* item, GameItem* other = nullptr, int value = 0);
    void ConsumeAmmo(GameWeapon* weapon, int amount);
    void RemoveClipAmmo(GameItem* item, bool flag);
    void AddDurability(GameItem* item, float amount, bool flag);

    // Records every watched field whose value changed since the last call.
    void RecordFieldChanges(Journal& journal);
    // Forgets every object.
    void Clear();

    // The game's own item functions, as the hooks' slots reach them.
    static void GameUsed(UPrimalItem* self, UPrimalItem* other, int value);
    static void GameConsumeAmmoItem(AShooterWeapon* self, int amount);
    static void GameRemoveClipAmmo(UPrimalItem* self, bool flag);
    static void GameAddItemDurability(UPrimalItem* self, float amount, bool flag);
    // The game's item creation, whichever shape the game build gives it
    // (GameAddNewItem.cpp): creates the item and records the call with every
    // argument, those the build adds in `addedArguments`.
    static UPrimalItem* CreateItem(const AddNewItemArguments& arguments, const nlohmann::json& addedArguments);
    static UObject* ResolveWeak(FWeakObjectPtr* self, int evenIfPendingKill);

private:
    template <typename T>
    T& Adopt(std::unique_ptr<T> object);
    std::string NewItemName(const std::string& base) const;

    struct WatchedValues {
        std::int32_t weaponClipAmmo = 0;
        std::int32_t currentAmmo = 0;
        float durability = 0.0f;
    };

    std::vector<std::unique_ptr<GameObject>> objects;
    std::map<std::string, GameObject*> byName;
    std::vector<WatchedValues> lastSeen; // by object index
};

// Name of an object for the journal: null for none.
ASAAPI_API nlohmann::json NameOf(const void* object);

} // namespace Standin
