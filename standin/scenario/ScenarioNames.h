#pragma once

#include "ObjectFields.h"

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

// What a name in a scenario's world stands for.
enum class NameRole {
    ClassWithDefaultObject,
    ClassWithoutDefaultObject,
    WeaponClass,
    Inventory,
    Player,
    Item,
    Weapon,
};

// The names a scenario's world declares, so that every reference can be checked
// before anything is played.
class ScenarioNames {
public:
    // Declares the name held in `field`; fails when it is empty, taken, or one
    // the world keeps for itself.
    std::string Declare(ObjectFields& fields, const std::string& field, NameRole role);
    // Checks that `name`, read from `field`, stands for one of `accepted`;
    // `wanted` says what was expected ("an item").
    void Require(const ObjectFields& fields, const std::string& field, const std::optional<std::string>& name,
                 std::initializer_list<NameRole> accepted, const std::string& wanted) const;
    // Reads the name in `field`, or null, and checks it as Require does.
    std::optional<std::string> ReadName(ObjectFields& fields, const std::string& field,
                                        std::initializer_list<NameRole> accepted, const std::string& wanted,
                                        bool fallbackToNull = false) const;

private:
    std::map<std::string, NameRole> roles;
};
