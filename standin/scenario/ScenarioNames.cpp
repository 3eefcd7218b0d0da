/*
 * Keeps one table of declared names with their roles and checks references against it. Declare
 * fills the table, while ReadName fetches a name through ObjectFields and passes it to Require. A
 * reference is found only if its name was declared earlier, so the order of reading matters.
 */
#include "ScenarioNames.h"

#include <algorithm>

namespace {

// The wording completes the error messages below, as in "already taken by an item".
std::string Describe(NameRole role)
{
    switch (role) {
    case NameRole::ClassWithDefaultObject:
        return "a class";
    case NameRole::ClassWithoutDefaultObject:
        return "a class without a default object";
    case NameRole::WeaponClass:
        return "a weapon class";
    case NameRole::Inventory:
        return "an inventory";
    case NameRole::Player:
        return "a player";
    case NameRole::Item:
        return "an item";
    case NameRole::Weapon:
        return "a weapon";
    }
    return "an object";
}

bool EndsWith(const std::string& text, const std::string& ending)
{
    // The size test comes first, because the subtraction would wrap round for a text shorter than
    // the ending.
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

} // namespace

std::string ScenarioNames::Declare(ObjectFields& fields, const std::string& field, NameRole role)
{
    std::string name = fields.String(field);
    if (name.empty()) {
        fields.Fail(field, "a name cannot be empty");
    }
    // The world names each class's default object "<class>.default".
    if (EndsWith(name, ".default")) {
        fields.Fail(field, "names ending in \".default\" belong to default objects");
    }
    // All roles share one set of names, so a player and an item cannot both be called "a". On a
    // clash emplace leaves the first entry in place, and the message tells its role.
    auto [existing, added] = roles.emplace(name, role);
    if (!added) {
        fields.Fail(field, "the name \"" + name + "\" is already taken by " + Describe(existing->second));
    }
    return name;
}

void ScenarioNames::Require(const ObjectFields& fields, const std::string& field,
                            const std::optional<std::string>& name, std::initializer_list<NameRole> accepted,
                            const std::string& wanted) const
{
    // Null passes whatever roles are accepted; whether a field may be left out is settled in
    // ReadName.
    if (!name) {
        return;
    }
    auto found = roles.find(*name);
    if (found == roles.end()) {
        fields.Fail(field, "no object named \"" + *name + "\"; expected " + wanted);
    }
    // The name exists but has the wrong role, so the message can say what it really stands for.
    if (std::find(accepted.begin(), accepted.end(), found->second) == accepted.end()) {
        fields.Fail(field, "\"" + *name + "\" is " + Describe(found->second) + "; expected " + wanted);
    }
}

std::optional<std::string> ScenarioNames::ReadName(ObjectFields& fields, const std::string& field,
                                                   std::initializer_list<NameRole> accepted, const std::string& wanted,
                                                   bool fallbackToNull) const
{
    std::optional<std::string> name = fields.StringOrNull(field, fallbackToNull);
    Require(fields, field, name, accepted, wanted);
    return name;
}
