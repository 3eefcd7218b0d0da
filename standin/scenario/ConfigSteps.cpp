/*
 * Provides the scenario steps in which an operator changes the plug-in's config.json on disk, by
 * writing new text or by deleting the file. Both act only on the framework folder held by the
 * stage; neither asks for a reload.
 */
#include "StepFamilies.h"

#include "ConfigTextReader.h"
#include "FrameworkDirectory.h"
#include "ObjectFields.h"
#include "StorySentences.h"

#include <utility>

namespace {

const StepKind kReplaceConfig{
    .name = "replaceConfig",
    .members = {"config", "configText", "configFile"},
    .read =
        [](const StepSource& source, Step& step) {
            std::optional<ConfigText> config = ReadConfigText(source.fields, source.scenarioDirectory);
            if (!config) {
                // Fail has to leave this function, as the next statement dereferences config.
                source.fields.Fail("config", "missing; give one of \"config\", \"configText\" and \"configFile\"");
            }
            // The text is fetched while the step is read, so a "configFile" changed later, during
            // play, has no effect on what is written.
            step.config = std::move(*config);
        },
    .play = [](const StepStage& stage, const Step& step) { stage.folder.WriteConfig(step.config.text); },
    .trace = [](const Step& step, nlohmann::ordered_json& event) { event["text"] = step.config.text; },
    .tell =
        [](const Step& step) {
            return "the operator replaces config.json with " + step.config.origin + ":" +
                   StorySentences::Listing(step.config.text);
        },
};

// Takes no members, so it has nothing to read or trace.
const StepKind kDeleteConfig{
    .name = "deleteConfig",
    .play = [](const StepStage& stage, const Step&) { stage.folder.DeleteConfig(); },
    .tell = [](const Step&) -> std::string { return "the operator deletes config.json."; },
};

const StepKind* const kConfigSteps[] = {&kReplaceConfig, &kDeleteConfig};

} // namespace

std::span<const StepKind* const> ConfigStepKinds() { return kConfigSteps; }
