/*
 * Turns a scenario file into a checked Scenario, or stops with an error that names the file and
 * the place. The world is read before the steps, because ReadWorld is given the same ScenarioNames
 * that each ReadStep then checks its names against. Whether attaches and detaches alternate
 * depends on the whole list of steps, so that check comes last, when each step has its kind and
 * number.
 */
#include "ScenarioReader.h"

#include "ConfigTextReader.h"
#include "ObjectFields.h"
#include "RegularFile.h"
#include "ScenarioError.h"
#include "ScenarioNames.h"
#include "StepKinds.h"
#include "StepReader.h"
#include "WorldReader.h"

#include "text/BoundedText.h"

#include <optional>

namespace {

nlohmann::json ParseFile(const std::filesystem::path& path)
{
    const std::optional<std::string> text = ReadRegularFile(path);
    if (!text) {
        throw ScenarioError(path.string() + ": cannot read the file");
    }
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& parseError) {
        // The library's text can quote the rest of the file.
        throw ScenarioError(path.string() + ": not valid JSON: " + BoundedText(parseError.what()));
    }
}

// A plug-in that is attached must be detached before it is attached again, and
// only an attached one can be detached. A failed attach counts as attached: the
// host keeps the library and still delivers the detach.
void CheckAttachOrder(const std::vector<Step>& steps, const std::string& file, const nlohmann::json& values)
{
    // The number of the attach step still open, or 0 for none, which is free to mean that because
    // steps count from 1. With attaches at steps 1 and 3 and no detach between, step 3 finds 1
    // here and the error names step 1.
    int attachedAt = 0;
    for (const Step& step : steps) {
        // Kinds are compared by address, so the family lists must hold pointers to kAttachStep and
        // kDetachStep themselves, not to copies.
        if (step.kind != &kAttachStep && step.kind != &kDetachStep) {
            continue;
        }
        // Step numbers start at 1 and the JSON array at 0, so step 3 is values[2]. The object is
        // opened again only to let a failure name its place.
        const ObjectFields fields(values[static_cast<std::size_t>(step.number - 1)], file,
                                  "step " + std::to_string(step.number) + " (" + step.kind->name + ")",
                                  StepMembers(*step.kind));
        if (step.kind == &kAttachStep) {
            if (attachedAt != 0) {
                fields.Fail("do", "the plug-in is still attached from step " + std::to_string(attachedAt) +
                                      "; detach it first");
            }
            attachedAt = step.number;
        } else {
            if (attachedAt == 0) {
                fields.Fail("do", "the plug-in is not attached");
            }
            attachedAt = 0;
        }
    }
}

} // namespace

Scenario LoadScenario(const std::filesystem::path& file)
{
    const nlohmann::json document = ParseFile(file);
    const std::string fileName = file.string();
    const std::filesystem::path directory = file.parent_path();

    ObjectFields top(document, fileName, "top level",
                     {"description", "world", "config", "configText", "configFile", "steps"});
    Scenario scenario;
    scenario.file = file;
    scenario.description = top.OptionalString("description").value_or("");

    ScenarioNames names;
    if (top.Has("world")) {
        ObjectFields world(top.Raw("world"), fileName, "world", kWorldSections);
        scenario.world = ReadWorld(world, names);
    }
    scenario.config = ReadConfigText(top, directory);

    const nlohmann::json& steps = top.Raw("steps");
    // Has tells a missing member from one of the wrong type, so that the message fits. An empty
    // array passes and gives a scenario without steps.
    if (!steps.is_array()) {
        top.Fail("steps", !top.Has("steps") ? "missing; expected an array of steps"
                                            : "expected an array of steps, got " + DescribeType(steps));
    }
    for (std::size_t index = 0; index < steps.size(); ++index) {
        scenario.steps.push_back(ReadStep(steps[index], static_cast<int>(index + 1), fileName, directory, names));
    }
    CheckAttachOrder(scenario.steps, fileName, steps);
    return scenario;
}
