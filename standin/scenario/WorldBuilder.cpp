#include "WorldBuilder.h"

#include "GameWorld.h"
#include "Standin.h"
#include "TextConversion.h"

namespace {

template <typename T>
T* Lookup(const ObjectName& name)
{
    return name ? Standin::GetWorld().FindAs<T>(*name) : nullptr;
}

} // namespace

void BuildWorld(const WorldSpec& spec)
{
    Standin::GameWorld& world = Standin::GetWorld();
    for (const ClassSpec& uClass : spec.classes) {
        std::optional<std::u16string> path;
        if (uClass.defaultObjectPath) {
            path = Standin::ToUtf16(*uClass.defaultObjectPath);
        }
        world.AddClass(uClass.name, path);
    }
    for (const WeaponClassSpec& weaponClass : spec.weaponClasses) {
        world.AddWeaponClass(weaponClass.name, Standin::ToUtf16(weaponClass.defaultObjectPath),
                             Lookup<Standin::GameClass>(weaponClass.ammoClass));
    }
    for (const std::string& inventory : spec.inventories) {
        world.AddInventory(inventory);
    }
    for (const std::string& player : spec.players) {
        world.AddPlayer(player);
    }
    for (const ItemSpec& item : spec.items) {
        world.AddItem(item.name, Lookup<Standin::GameClass>(item.itemClass),
                      Lookup<Standin::GameInventory>(item.inventory), Lookup<Standin::GameClass>(item.weaponClass),
                      item.clipRounds);
    }
    for (const WeaponSpec& weapon : spec.weapons) {
        world.AddWeapon(weapon.name, Lookup<Standin::GameClass>(weapon.weaponClass),
                        Lookup<Standin::GameItem>(weapon.associatedItem), weapon.currentAmmo);
    }
}
