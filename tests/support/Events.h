#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Short forms of journal events, for comparing recorded sequences in tests.
namespace Events {

// "Operation Name" for every registry event, in order.
std::vector<std::string> Registrations();
// "level: message" for every log line, in order.
std::vector<std::string> LogLines();
// Every event of one kind.
std::vector<nlohmann::json> OfKind(const std::string& kind);
// Every event except log flushes, in order: the sequence the game observes.
std::vector<nlohmann::json> Observed();

} // namespace Events
