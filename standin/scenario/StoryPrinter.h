#pragma once

#include "ScenarioPrinter.h"
#include "StepKind.h"

#include <optional>
#include <ostream>
#include <string>

// Tells a scenario as a server operator would follow it: the world and its
// config.json, then each step with what it did to the world, the plug-in's log
// lines as the framework's sinks print them, and what did not happen where that
// is the point (no new item, the game's own removal skipped).
class StoryPrinter : public ScenarioPrinter {
public:
    explicit StoryPrinter(std::ostream& output) : out(output) {}

    void BeginScenario(const Scenario& scenario) override;
    void BeginStep(const Step& step) override;
    void Event(const nlohmann::json& event) override;
    void EndScenario() override;

private:
    void EndStep();
    void PrintWorld(const WorldDescription& world);
    void Line(const std::string& text);

    std::ostream& out;
    std::optional<Step> current;
    // What the step in progress has shown so far, for its closing line.
    StepSeen seen;
};
