#include "Journal.h"

#include "GameWorld.h"
#include "Standin.h"

namespace Standin {

void Journal::Record(nlohmann::json event)
{
    // Field changes the plug-in made since the last event come first, so they
    // stand in the order in which the game could have seen them.
    std::lock_guard lock(mutex);
    GetWorld().RecordFieldChanges(*this);
    Append(std::move(event));
}

void Journal::Append(nlohmann::json event)
{
    std::lock_guard lock(mutex);
    events.push_back(std::move(event));
    if (listener) {
        listener(events.back());
    }
}

std::vector<nlohmann::json> Journal::OfKind(const std::string& kind) const
{
    std::lock_guard lock(mutex);
    std::vector<nlohmann::json> found;
    for (const auto& event : events) {
        if (event.value("event", "") == kind) {
            found.push_back(event);
        }
    }
    return found;
}

void Journal::Clear()
{
    std::lock_guard lock(mutex);
    events.clear();
}

} // namespace Standin
