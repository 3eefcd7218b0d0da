#pragma once

#include "Scenario.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class FrameworkDirectory;
class ObjectFields;
class ScenarioNames;
namespace Standin {
class PluginLoader;
}

// Where a step's members come from: its object in the scenario file, the names
// the world declares, and the scenario's folder, which file names are relative to.
struct StepSource {
    ObjectFields& fields;
    const ScenarioNames& names;
    const std::filesystem::path& scenarioDirectory;
};

// What a step plays on besides the game world: the framework directory with the
// plug-in and its config.json, and the host's loader of the plug-in.
struct StepStage {
    const FrameworkDirectory& folder;
    Standin::PluginLoader& loader;
};

// What the story has seen of a step's events, for the line that closes the step.
struct StepSeen {
    bool attachFailed = false;
    bool removalsAsked = false;
    bool newItem = false;
    bool removalRan = false;
    bool answered = false;
    bool fieldChanged = false;
};

// All there is to one kind of step: how a scenario file writes it, how it is
// played, and how the trace and the story show it. A new kind is described in
// the *Steps.cpp file of its family and added to that file's list; the members
// it reads go in Step. The optional parts are null where a kind adds nothing.
struct StepKind {
    // The kind's name in a step's "do".
    const char* name = "";
    // The members a step of this kind may have besides "do" and "note": the
    // ones `read` reads, and no other.
    std::vector<std::string> members = {};
    // Reads the kind's own members into `step`, checking each. Optional.
    void (*read)(const StepSource& source, Step& step) = nullptr;
    // Plays the step in the stand-in.
    void (*play)(const StepStage& stage, const Step& step) = nullptr;
    // Adds the step's arguments, as played, to its trace event. Optional.
    void (*trace)(const Step& step, nlohmann::ordered_json& event) = nullptr;
    // What the step is about to do, for the story: the sentence after "Step N: ".
    std::string (*tell)(const Step& step) = nullptr;
    // The story's line after the step's events, if any. Optional.
    std::optional<std::string> (*close)(const Step& step, const StepSeen& seen) = nullptr;
    // What the story adds to the game's call of `function` with `args` during
    // the step: what the step asked for where the call differs. Optional.
    std::string (*remarkOnCall)(const Step& step, const std::string& function, const nlohmann::json& args) = nullptr;
};
