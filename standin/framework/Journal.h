#pragma once

#include "AsaApi/HostExport.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <mutex>
#include <vector>

namespace Standin {

// Everything the game and the framework observe, in order: game function calls,
// field changes, log lines, player messages, RCON replies, registrations. Tests
// assert on it; the scenario player prints it. Hooks on several threads record
// into it at once, so each recording is whole under one lock; Events() is for
// reading once those threads are done.
class ASAAPI_API Journal {
public:
    using Listener = std::function<void(const nlohmann::json&)>;

    // Records `event` after any field changes that are still unrecorded.
    void Record(nlohmann::json event);
    // Records `event` as it is, with no look at the fields.
    void Append(nlohmann::json event);
    const std::vector<nlohmann::json>& Events() const { return events; }
    // Events whose "event" member equals `kind`.
    std::vector<nlohmann::json> OfKind(const std::string& kind) const;
    void Clear();
    // Called with each event as it is recorded (the stand-in server prints them).
    void SetListener(Listener callback) { listener = std::move(callback); }

private:
    // Recursive: recording an event first records the field changes before it.
    mutable std::recursive_mutex mutex;
    std::vector<nlohmann::json> events;
    Listener listener;
};

} // namespace Standin
