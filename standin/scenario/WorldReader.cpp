/*
 * Turns the JSON of a scenario's world into a WorldDescription. ReadWorld passes object sections
 * to ForEachEntry and plain-name sections to ReadNames; both walk an array and give each element a
 * labelled ObjectFields. Every entry declares its own name in the shared ScenarioNames under a
 * role, and later entries look their references up there by the roles they accept. Adding a kind
 * of reference therefore means choosing both a role and a place in the reading order.
 */
#include "WorldReader.h"

#include <functional>

namespace {

// Calls `read` with the fields of each element of the array in `section`,
// whose entries have `members`.
void ForEachEntry(ObjectFields& world, const std::string& section, const std::vector<std::string>& members,
                  const std::function<void(ObjectFields&)>& read)
{
    const nlohmann::json& entries = world.Raw(section);
    // A null section counts as empty: `read` is not called and nothing is reported.
    if (entries.is_null()) {
        return;
    }
    if (!entries.is_array()) {
        world.Fail(section, "expected an array, got " + DescribeType(entries));
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // The label locates the entry by section and zero-based index, so the third item is
        // "world.items[2]".
        ObjectFields entry(entries[index], world.File(), "world." + section + "[" + std::to_string(index) + "]",
                           members);
        read(entry);
    }
}

// Inventories and players are plain names.
std::vector<std::string> ReadNames(ObjectFields& world, const std::string& section, NameRole role, ScenarioNames& names)
{
    std::vector<std::string> declared;
    const nlohmann::json& entries = world.Raw(section);
    if (entries.is_null()) {
        // A null section gives an empty list, as in ForEachEntry.
        return declared;
    }
    if (!entries.is_array()) {
        world.Fail(section, "expected an array of names, got " + DescribeType(entries));
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Wrapped as {"name": ...} so the name gets the same checks and messages.
        const nlohmann::json wrapped = {{"name", entries[index]}};
        ObjectFields entry(wrapped, world.File(), "world." + section + "[" + std::to_string(index) + "]", {"name"});
        declared.push_back(names.Declare(entry, "name", role));
    }
    return declared;
}

const std::string kClassWithDefaultObject = "a class with a default object";

} // namespace

// Holds the same six names that ReadWorld asks for below, so a new section has to be added in both
// places.
const std::vector<std::string> kWorldSections = {"classes", "weaponClasses", "inventories",
                                                 "players", "items",         "weapons"};

WorldDescription ReadWorld(ObjectFields& world, ScenarioNames& names)
{
    WorldDescription description;
    // Sections are read in this order whatever their order in the file, so a
    // reference always points to a section read before it.
    ForEachEntry(world, "classes", {"name", "path"}, [&](ObjectFields& entry) {
        ClassEntry uClass;
        // The path is read before the name is declared because it decides the role: with a path
        // the class can serve as ammunition or as the class of an item or weapon, while with a
        // null path it fits only an item's "weapon".
        uClass.defaultObjectPath = entry.StringOrNull("path");
        uClass.name = names.Declare(entry, "name",
                                    uClass.defaultObjectPath ? NameRole::ClassWithDefaultObject
                                                             : NameRole::ClassWithoutDefaultObject);
        description.classes.push_back(std::move(uClass));
    });
    ForEachEntry(world, "weaponClasses", {"name", "path", "ammo"}, [&](ObjectFields& entry) {
        WeaponClassEntry weaponClass;
        weaponClass.name = names.Declare(entry, "name", NameRole::WeaponClass);
        weaponClass.defaultObjectPath = entry.String("path");
        // Only the "classes" section declares this role, so a weapon class cannot be named as
        // ammunition.
        weaponClass.ammoClass = names.ReadName(entry, "ammo", {NameRole::ClassWithDefaultObject},
                                               "a class from \"classes\" with a default object, or null");
        description.weaponClasses.push_back(std::move(weaponClass));
    });
    description.inventories = ReadNames(world, "inventories", NameRole::Inventory, names);
    description.players = ReadNames(world, "players", NameRole::Player, names);
    ForEachEntry(world, "items", {"name", "class", "inventory", "weapon", "clip"}, [&](ObjectFields& entry) {
        ItemEntry item;
        item.name = names.Declare(entry, "name", NameRole::Item);
        // Both roles guarantee a default object: a class gets the first only when it has a path,
        // and a weapon class reads its path with String instead of StringOrNull.
        item.itemClass = names.ReadName(entry, "class", {NameRole::ClassWithDefaultObject, NameRole::WeaponClass},
                                        kClassWithDefaultObject + ", or null");
        item.inventory = names.ReadName(entry, "inventory", {NameRole::Inventory}, "an inventory, or null", true);
        // The ammunition lookup reads the weapon field of the class's default
        // object, so only a weapon class or a class without one will do.
        item.weaponClass = names.ReadName(entry, "weapon", {NameRole::WeaponClass, NameRole::ClassWithoutDefaultObject},
                                          "a weapon class, a class without a default object, or null", true);
        // Without a "clip" the item holds 0 rounds.
        item.clipRounds = entry.Int32Or("clip", 0);
        description.items.push_back(std::move(item));
    });
    ForEachEntry(world, "weapons", {"name", "class", "item", "ammo"}, [&](ObjectFields& entry) {
        WeaponEntry weapon;
        weapon.name = names.Declare(entry, "name", NameRole::Weapon);
        weapon.weaponClass = names.ReadName(entry, "class", {NameRole::ClassWithDefaultObject, NameRole::WeaponClass},
                                            kClassWithDefaultObject + ", or null");
        // Finds the names the items block has just declared, so this block must stay after it.
        weapon.associatedItem = names.ReadName(entry, "item", {NameRole::Item}, "an item, or null", true);
        weapon.currentAmmo = entry.Int32Or("ammo", 0);
        description.weapons.push_back(std::move(weapon));
    });
    return description;
}
