#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Standin {

// How the stand-in server prints what happens in the framework, one line each:
// the plug-in's log lines as its sinks wrote them, a player message as
// "[message to PLAYER, colour R,G,B,A] TEXT", and an RCON reply as
// "[rcon CLIENT] reply id=ID type=TYPE "BODY"". Nothing for any other event.
std::optional<std::string> DescribeEvent(const nlohmann::json& event);

// `text` in double quotes, with quotes, backslashes and control characters
// escaped and bytes that are not UTF-8 replaced, so one line stays one line.
std::string Quoted(std::string_view text);

} // namespace Standin
