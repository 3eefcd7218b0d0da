/*
 * Turns recorded events into strings that compare exactly, after dropping the line of each log
 * event, which carries the time and so changes between runs.
 */
#include "support/SeenEvents.h"

#include "support/Events.h"

std::vector<std::string> Seen()
{
    std::vector<nlohmann::json> events = Events::Observed();
    for (auto& event : events) {
        if (event.at("event") == "log") {
            event.erase("line");
        }
    }
    return Dumped(events);
}

std::vector<std::string> Dumped(const std::vector<nlohmann::json>& events)
{
    std::vector<std::string> dumps;
    for (const auto& event : events) {
        dumps.push_back(event.dump());
    }
    return dumps;
}

std::vector<std::string> SeenCalls() { return Dumped(Events::OfKind("call")); }
