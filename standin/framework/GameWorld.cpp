/*
 * Models the game's objects and the host functions that act on them. The Add methods fill an
 * object and pass it to Adopt, which stores it in one list; its position there and its serial are
 * what weak references resolve by. UseItem, ConsumeAmmo, RemoveClipAmmo and AddDurability call the
 * hook registry's target for a host name, between two passes that journal changed values. The Game
 * functions and CreateItem journal their call and apply its effect to the objects, which they
 * reach by casting the host's pointer types.
 */
#include "GameWorld.h"

#include "AsaApi/HostNames.h"
#include "AsaApi/HostSignatures.h"
#include "HookRegistry.h"
#include "Journal.h"
#include "Standin.h"

namespace Standin {
namespace {

// The address is taken as it is, with no adjustment, so it must be that of a GameObject lying at
// the very start of its object.
GameObject* AsObject(const void* object) { return static_cast<GameObject*>(const_cast<void*>(object)); }

// The journal shows the float's exact value: 0.1f appears as 0.10000000149011612, not as 0.1.
nlohmann::json FloatValue(float value) { return static_cast<double>(value); }

} // namespace

// A null object becomes a JSON null, which the journal keeps apart from an object with an empty
// name.
nlohmann::json NameOf(const void* object)
{
    if (object == nullptr) {
        return nullptr;
    }
    return AsObject(object)->name;
}

GameWorld::GameWorld() = default;
GameWorld::~GameWorld() = default;

// Takes ownership and returns a reference that stays valid while the list grows, since the list
// moves only the pointers. The kind, the name and the watched values must be set before the call,
// because they are read here.
template <typename T>
T& GameWorld::Adopt(std::unique_ptr<T> object)
{
    T& adopted = *object;
    // The position that push_back is about to fill; ResolveWeak finds the object by it.
    adopted.index = static_cast<std::int32_t>(objects.size());
    // A name used twice leads to the newer object; the older one stays in the list but Find no
    // longer reaches it.
    byName[adopted.name] = &adopted;
    objects.push_back(std::move(object));
    WatchedValues seen;
    // Goes through the base because both branches are compiled for each T, and a GameClass, for
    // one, cannot be cast straight to a GameItem.
    const GameObject& base = adopted;
    if (base.kind == ObjectKind::Item) {
        const auto& item = static_cast<const GameItem&>(base);
        seen = {item.weaponClipAmmo, 0, item.durability};
    } else if (base.kind == ObjectKind::Weapon) {
        seen.currentAmmo = static_cast<const GameWeapon&>(base).currentAmmo;
    }
    // Pushed for objects without watched values too, so that lastSeen and objects share one index.
    // These starting values are the baseline, and an object's first values are therefore not
    // journaled as changes.
    lastSeen.push_back(seen);
    return adopted;
}

GameClass& GameWorld::AddClass(const std::string& name, std::optional<std::u16string> defaultObjectPath)
{
    auto uClass = std::make_unique<GameClass>();
    uClass->kind = ObjectKind::Class;
    uClass->name = name;
    GameClass& added = Adopt(std::move(uClass));
    if (defaultObjectPath) {
        // The default object is adopted like the others: it takes the index after its class and
        // can be found as the class's name with ".default" added.
        auto defaultObject = std::make_unique<GameObject>();
        defaultObject->name = name + ".default";
        defaultObject->pathName = *defaultObjectPath;
        defaultObject->classPrivate = reinterpret_cast<UClass*>(&added);
        added.defaultObject = &Adopt(std::move(defaultObject));
    }
    return added;
}

GameClass& GameWorld::AddWeaponClass(const std::string& name, const std::u16string& defaultObjectPath,
                                     GameClass* ammoItemClass)
{
    auto uClass = std::make_unique<GameClass>();
    uClass->kind = ObjectKind::Class;
    uClass->name = name;
    GameClass& added = Adopt(std::move(uClass));
    auto defaultObject = std::make_unique<GameWeapon>();
    // This kind makes the default object a watched weapon as well, so a change to its currentAmmo
    // is journaled.
    defaultObject->kind = ObjectKind::Weapon;
    defaultObject->name = name + ".default";
    defaultObject->pathName = defaultObjectPath;
    defaultObject->classPrivate = reinterpret_cast<UClass*>(&added);
    defaultObject->weaponAmmoItemTemplate = ammoItemClass;
    added.defaultObject = &Adopt(std::move(defaultObject));
    return added;
}

GameInventory& GameWorld::AddInventory(const std::string& name)
{
    auto inventory = std::make_unique<GameInventory>();
    inventory->kind = ObjectKind::Inventory;
    inventory->name = name;
    return Adopt(std::move(inventory));
}

GameItem& GameWorld::AddItem(const std::string& name, GameClass* itemClass, GameInventory* owner,
                             GameClass* weaponClass, std::int32_t clipRounds)
{
    auto item = std::make_unique<GameItem>();
    item->kind = ObjectKind::Item;
    item->name = name;
    item->classPrivate = reinterpret_cast<UClass*>(itemClass);
    item->weaponTemplate.target = weaponClass;
    item->weaponClipAmmo = clipRounds;
    GameItem& added = Adopt(std::move(item));
    // Uses `added`, since the unique_ptr was emptied by the move into Adopt.
    PutInInventory(added, owner);
    return added;
}

GameWeapon& GameWorld::AddWeapon(const std::string& name, GameClass* weaponClass, GameItem* associatedItem,
                                 std::int32_t currentAmmo)
{
    auto weapon = std::make_unique<GameWeapon>();
    weapon->kind = ObjectKind::Weapon;
    weapon->name = name;
    weapon->classPrivate = reinterpret_cast<UClass*>(weaponClass);
    weapon->associatedPrimalItem = associatedItem;
    weapon->currentAmmo = currentAmmo;
    return Adopt(std::move(weapon));
}

GamePlayer& GameWorld::AddPlayer(const std::string& name)
{
    auto player = std::make_unique<GamePlayer>();
    player->kind = ObjectKind::Player;
    player->name = name;
    return Adopt(std::move(player));
}

GameObject* GameWorld::Find(const std::string& name) const
{
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

// Keeps the inventory's list and the item's weak reference in step. The item leaves its old
// inventory first, so it is never listed in two; putting it into the same one again moves it to
// the end. A null inventory only takes it out.
void GameWorld::PutInInventory(GameItem& item, GameInventory* inventory)
{
    if (GameInventory* previous = OwnerOf(item)) {
        std::erase(previous->items, &item);
    }
    if (inventory == nullptr) {
        item.ownerInventory = FWeakObjectPtr{};
        return;
    }
    inventory->items.push_back(&item);
    item.ownerInventory = FWeakObjectPtr{inventory->index, inventory->serial};
}

GameInventory* GameWorld::OwnerOf(const GameItem& item) const
{
    // A copy, because ResolveWeak wants a pointer to a non-const reference. The result is null for
    // an item without an owner and for one whose inventory was destroyed.
    FWeakObjectPtr reference = item.ownerInventory;
    return static_cast<GameInventory*>(static_cast<void*>(ResolveWeak(&reference, 0)));
}

// The object stays in the list, so the other indices hold and plain pointers to it can still be
// read. Weak references made earlier stop resolving: one that stored serial 1 no longer matches an
// object now at 2.
void GameWorld::DestroyObject(GameObject& object)
{
    object.alive = false;
    ++object.serial;
}

void GameWorld::UseItem(GameItem* item, GameItem* other, int value)
{
    // Journals what changed before the call, so that whatever the second pass finds came about
    // during it. The three methods below rely on the same pair of passes.
    RecordFieldChanges(GetJournal());
    GetHookRegistry().Target<HostSignatures::Used>(HostNames::kUsed)(reinterpret_cast<UPrimalItem*>(item),
                                                                     reinterpret_cast<UPrimalItem*>(other), value);
    RecordFieldChanges(GetJournal());
}

void GameWorld::ConsumeAmmo(GameWeapon* weapon, int amount)
{
    RecordFieldChanges(GetJournal());
    GetHookRegistry().Target<HostSignatures::ConsumeAmmoItem>(HostNames::kConsumeAmmoItem)(
        reinterpret_cast<AShooterWeapon*>(weapon), amount);
    RecordFieldChanges(GetJournal());
}

void GameWorld::RemoveClipAmmo(GameItem* item, bool flag)
{
    RecordFieldChanges(GetJournal());
    GetHookRegistry().Target<HostSignatures::RemoveClipAmmo>(HostNames::kRemoveClipAmmo)(
        reinterpret_cast<UPrimalItem*>(item), flag);
    RecordFieldChanges(GetJournal());
}

void GameWorld::AddDurability(GameItem* item, float amount, bool flag)
{
    RecordFieldChanges(GetJournal());
    GetHookRegistry().Target<HostSignatures::AddItemDurability>(HostNames::kAddItemDurability)(
        reinterpret_cast<UPrimalItem*>(item), amount, flag);
    RecordFieldChanges(GetJournal());
}

// Compares the watched values with those of the last pass and journals the ones that differ, in
// the order the objects were added. A value that changed and changed back in between leaves no
// trace. Destroyed objects are compared too.
void GameWorld::RecordFieldChanges(Journal& journal)
{
    for (std::size_t index = 0; index < objects.size(); ++index) {
        const GameObject* object = objects[index].get();
        WatchedValues& seen = lastSeen[index];
        auto field = [&](const char* name, nlohmann::json value) {
            journal.Append({{"event", "field"}, {"object", object->name}, {"field", name}, {"value", value}});
        };
        if (object->kind == ObjectKind::Item) {
            const auto* item = static_cast<const GameItem*>(object);
            if (item->weaponClipAmmo != seen.weaponClipAmmo) {
                seen.weaponClipAmmo = item->weaponClipAmmo;
                field("UPrimalItem.WeaponClipAmmo", item->weaponClipAmmo);
            }
            if (item->durability != seen.durability) {
                seen.durability = item->durability;
                field("UPrimalItem.Durability", FloatValue(item->durability));
            }
        } else if (object->kind == ObjectKind::Weapon) {
            const auto* weapon = static_cast<const GameWeapon*>(object);
            if (weapon->currentAmmo != seen.currentAmmo) {
                seen.currentAmmo = weapon->currentAmmo;
                field("AShooterWeapon.CurrentAmmo", weapon->currentAmmo);
            }
        }
    }
}

// Ends the life of the objects, so pointers and references handed out earlier must not be used
// afterwards. lastSeen has to go together with objects, as both are read by one index, which
// starts at 0 again.
void GameWorld::Clear()
{
    lastSeen.clear();
    byName.clear();
    objects.clear();
}

// Tries numbers from 2 until a name is free: with "Sword#2" taken, "Sword" gives "Sword#3". A
// destroyed object still holds its name until Clear.
std::string GameWorld::NewItemName(const std::string& base) const
{
    for (int number = 2;; ++number) {
        std::string candidate = base + "#" + std::to_string(number);
        if (Find(candidate) == nullptr) {
            return candidate;
        }
    }
}

void GameWorld::GameUsed(UPrimalItem* self, UPrimalItem* other, int value)
{
    auto* item = reinterpret_cast<GameItem*>(self);
    // Journaled before the effect, so the call stands ahead of the "inventory" event it leads to.
    // A null item is journaled as well and then changes nothing.
    GetJournal().Record(
        {{"event", "call"}, {"function", HostNames::kUsed}, {"args", {NameOf(self), NameOf(other), value}}});
    // Using a consumable uses it up: it leaves its inventory.
    if (item != nullptr) {
        // An item that is in no inventory brings no "inventory" event.
        if (GameInventory* owner = GetWorld().OwnerOf(*item)) {
            GetWorld().PutInInventory(*item, nullptr);
            GetJournal().Record({{"event", "inventory"}, {"inventory", owner->name}, {"removed", item->name}});
        }
    }
}

void GameWorld::GameConsumeAmmoItem(AShooterWeapon* self, int amount)
{
    GetJournal().Record(
        {{"event", "call"}, {"function", HostNames::kConsumeAmmoItem}, {"args", {NameOf(self), amount}}});
    if (auto* weapon = reinterpret_cast<GameWeapon*>(self)) {
        // There is no lower bound: taking 3 from 1 leaves -2.
        weapon->currentAmmo -= amount;
    }
}

void GameWorld::GameRemoveClipAmmo(UPrimalItem* self, bool flag)
{
    GetJournal().Record({{"event", "call"}, {"function", HostNames::kRemoveClipAmmo}, {"args", {NameOf(self), flag}}});
    // The game takes the rounds out of the clip and back into the inventory.
    if (auto* item = reinterpret_cast<GameItem*>(self)) {
        item->weaponClipAmmo = 0;
    }
}

void GameWorld::GameAddItemDurability(UPrimalItem* self, float amount, bool flag)
{
    GetJournal().Record({{"event", "call"},
                         {"function", HostNames::kAddItemDurability},
                         {"args", {NameOf(self), FloatValue(amount), flag}}});
    if (auto* item = reinterpret_cast<GameItem*>(self)) {
        // A negative amount lowers the durability; no limit is applied either way.
        item->durability += amount;
    }
}

// Creates an item only when an inventory is given. Without one the call is still journaled, with a
// null "result", and null is returned.
UPrimalItem* GameWorld::CreateItem(const AddNewItemArguments& a, const nlohmann::json& addedArguments)
{
    GameWorld& world = GetWorld();
    GameItem* created = nullptr;
    auto* owner = reinterpret_cast<GameInventory*>(a.inventory);
    auto* uClass = reinterpret_cast<GameClass*>(a.itemClass.uClass);
    if (owner != nullptr) {
        // The item is named after its class, or "item" without one, plus the first free number.
        created = &world.AddItem(world.NewItemName(uClass != nullptr ? uClass->name : "item"), uClass, owner);
    }
    // Follows the order of the game's parameters, so the journal can be read by position: index 4
    // is the quality, index 10 the skin class.
    nlohmann::json arguments = {NameOf(uClass),
                                NameOf(owner),
                                a.equip,
                                a.dontStack,
                                FloatValue(a.quality),
                                a.forceNoBlueprint,
                                a.quantityOverride,
                                a.forceBlueprint,
                                FloatValue(a.maxDifficultyClamp),
                                a.createOnClient,
                                NameOf(a.skinClass.uClass),
                                FloatValue(a.minRandomQuality),
                                a.clampStats,
                                a.ignoreAbsoluteMaxInventory,
                                a.skipDenySpawningInMap};
    // These follow the fifteen, from index 15 on.
    for (const nlohmann::json& added : addedArguments) {
        arguments.push_back(added);
    }
    GetJournal().Record({{"event", "call"},
                         {"function", HostNames::kAddNewItem},
                         {"args", std::move(arguments)},
                         {"result", NameOf(created)}});
    return reinterpret_cast<UPrimalItem*>(created);
}

// Looks in the world that GetWorld() gives, as the game functions above do. The second argument
// has no effect: a destroyed object resolves to null whatever it says.
UObject* GameWorld::ResolveWeak(FWeakObjectPtr* self, int /*evenIfPendingKill*/)
{
    const auto& objects = GetWorld().objects;
    // The range is checked first because a reference may hold a negative index or outlive a Clear
    // that shortened the list.
    if (self == nullptr || self->objectIndex < 0 || self->objectIndex >= static_cast<std::int32_t>(objects.size())) {
        return nullptr;
    }
    GameObject* object = objects[static_cast<std::size_t>(self->objectIndex)].get();
    // The serial rejects references made before DestroyObject, and `alive` those made after it
    // with the raised serial.
    if (!object->alive || object->serial != self->objectSerialNumber) {
        return nullptr;
    }
    return reinterpret_cast<UObject*>(object);
}

} // namespace Standin
