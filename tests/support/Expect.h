#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The events a test expects, in the journal's form.
namespace Expect {

nlohmann::json Call(const std::string& function, nlohmann::json args);
// The call of "UPrimalItem.AddNewItem" with the hook's fixed arguments.
nlohmann::json AddNewItem(const nlohmann::json& itemClass, const nlohmann::json& inventory,
                          const nlohmann::json& created);
nlohmann::json Info(const std::string& message);
nlohmann::json Error(const std::string& message);
nlohmann::json Field(const std::string& object, const std::string& field, nlohmann::json value);
// The game's "Used" takes a used item out of its inventory.
nlohmann::json Removed(const std::string& inventory, const std::string& item);

} // namespace Expect

// A float argument or field as the journal records it.
inline double Recorded(float value) { return static_cast<double>(value); }
