/*
 * Turns the journal's JSON events into short strings or filtered lists, so that a test can compare
 * a recorded run with a plain vector.
 */
#include "support/Events.h"

#include "Journal.h"
#include "Standin.h"

namespace Events {

std::vector<std::string> Registrations()
{
    std::vector<std::string> names;
    for (const auto& event : OfKind("registry")) {
        // `at` and `get` throw on a missing or non-string value, so a malformed event fails the
        // test instead of yielding half a name.
        names.push_back(event.at("operation").get<std::string>() + " " + event.at("name").get<std::string>());
    }
    return names;
}

std::vector<std::string> LogLines()
{
    std::vector<std::string> lines;
    for (const auto& event : OfKind("log")) {
        lines.push_back(event.at("level").get<std::string>() + ": " + event.at("message").get<std::string>());
    }
    return lines;
}

std::vector<nlohmann::json> OfKind(const std::string& kind) { return Standin::GetJournal().OfKind(kind); }

std::vector<nlohmann::json> Observed()
{
    std::vector<nlohmann::json> observed;
    for (const auto& event : Standin::GetJournal().Events()) {
        if (event.at("event") != "flush") {
            observed.push_back(event);
        }
    }
    return observed;
}

} // namespace Events
