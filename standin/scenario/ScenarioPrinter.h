#pragma once

#include "Scenario.h"

#include <nlohmann/json.hpp>

// What the player tells its printer, in order: the scenario, then for each step
// the step and the events it caused, then the end. Events are the stand-in's
// journal entries (calls, field changes, log lines, messages, RCON replies,
// registrations) and the player's own ("attach_failed", "command_unknown",
// "exception", "shutdown").
class ScenarioPrinter {
public:
    virtual ~ScenarioPrinter() = default;
    virtual void BeginScenario(const Scenario& scenario) = 0;
    virtual void BeginStep(const Step& step) = 0;
    virtual void Event(const nlohmann::json& event) = 0;
    virtual void EndScenario() = 0;
};
