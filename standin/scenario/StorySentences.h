#pragma once

#include "Scenario.h"

#include <nlohmann/json.hpp>

#include <cstdint>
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
// What `step` is about to do, on one line or, for a new config.json, several.
std::string StepHeader(const Step& step);
// "1 round", "30 rounds".
std::string Rounds(std::int32_t count);
// `text` in double quotes.
std::string Quoted(const std::string& text);
// The lines of `text` to go below a sentence that ends in a colon: each on a
// line of its own, indented.
std::string Listing(const std::string& text);
// What `event` did, during `step` (none before the first step); nothing for
// events an operator need not see, such as log flushes.
std::optional<std::string> EventLine(const nlohmann::json& event, const Step* step);
// A JSON number as the trace prints it: 0.0 and -0.0 stay apart.
std::string Number(const nlohmann::json& value);

} // namespace StorySentences
