#include "WorldBuilder.h"

#include "GameWorld.h"
#include "Standin.h"
#include "TextConversion.h"
#include "WorldLookup.h"

void BuildWorld(const WorldDescription& description)
{
    Standin::GameWorld& world = Standin::GetWorld();
    for (const ClassEntry& uClass : description.classes) {
        // Stays unset for a class without a default object, which is not the same as an empty
        // path.
        std::optional<std::u16string> path;
        if (uClass.defaultObjectPath) {
            path = Standin::ToUtf16(*uClass.defaultObjectPath);
        }
        world.AddClass(uClass.name, path);
    }
    for (const WeaponClassEntry& weaponClass : description.weaponClasses) {
        world.AddWeaponClass(weaponClass.name, Standin::ToUtf16(weaponClass.defaultObjectPath),
                             Lookup<Standin::GameClass>(weaponClass.ammoClass));
    }
    for (const std::string& inventory : description.inventories) {
        world.AddInventory(inventory);
    }
    for (const std::string& player : description.players) {
        world.AddPlayer(player);
    }
    for (const ItemEntry& item : description.items) {
        // The item's weaponClass may name an entry of weaponClasses, so those must exist by now.
        world.AddItem(item.name, Lookup<Standin::GameClass>(item.itemClass),
                      Lookup<Standin::GameInventory>(item.inventory), Lookup<Standin::GameClass>(item.weaponClass),
                      item.clipRounds);
    }
    for (const WeaponEntry& weapon : description.weapons) {
        world.AddWeapon(weapon.name, Lookup<Standin::GameClass>(weapon.weaponClass),
                        Lookup<Standin::GameItem>(weapon.associatedItem), weapon.currentAmmo);
    }
}
