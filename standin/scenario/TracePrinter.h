#pragma once

#include "ScenarioPrinter.h"

#include <ostream>

// Prints one JSON object per line for every observable event, in order, with
// "event" as the first member. The layout is described in docs/trace-format.md.
class TracePrinter : public ScenarioPrinter {
public:
    explicit TracePrinter(std::ostream& output) : out(output) {}

    void BeginScenario(const Scenario& scenario) override;
    void BeginStep(const Step& step) override;
    void Event(const nlohmann::json& event) override;
    void EndScenario() override {}

private:
    void Print(const nlohmann::ordered_json& line);

    std::ostream& out;
};

// The trace's "step" event: the step's number, its kind and its arguments as
// the player hands them to the game (defaults filled in).
nlohmann::ordered_json StepEvent(const Step& step);
// An object's name as the trace gives it: null for none.
nlohmann::ordered_json TraceName(const ObjectName& name);
