#pragma once

#include "Scenario.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// Plain sentences about the stand-in world and its events, for a server
// operator. They read the world as it stands when they are asked.
namespace StorySentences {

// "tonic-a (a Tonic in backpack)", with `detail` added inside the brackets;
// "no item" for none.
std::string Item(const ObjectName& name, const std::string& detail = "");
// "rifle (a Rifle with 30 rounds)"; "no weapon" for none.
std::string Weapon(const ObjectName& name);
// What `step` is about to do.
std::string StepHeader(const Step& step);
// What `event` did, during `step` (none before the first step); nothing for
// events an operator need not see, such as log flushes.
std::optional<std::string> EventLine(const nlohmann::json& event, const Step* step);
// A JSON number as the trace prints it: 0.0 and -0.0 stay apart.
std::string Number(const nlohmann::json& value);

} // namespace StorySentences
