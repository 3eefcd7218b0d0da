#include "ScenarioPlayer.h"

#include "FrameworkDirectory.h"
#include "StepKind.h"
#include "WorldBuilder.h"

#include "GameWorld.h"
#include "Journal.h"
#include "PluginLoader.h"
#include "Standin.h"
#include "text/BoundedText.h"

#include <exception>

namespace {

void Record(nlohmann::json event) { Standin::GetJournal().Record(std::move(event)); }

// Leaves a fresh framework behind however the scenario ends, so that no
// listener outlives its printer.
struct FreshFrameworkAfterwards {
    FreshFrameworkAfterwards() { Standin::Reset(); }
    ~FreshFrameworkAfterwards() { Standin::Reset(); }
    FreshFrameworkAfterwards(const FreshFrameworkAfterwards&) = delete;
    FreshFrameworkAfterwards& operator=(const FreshFrameworkAfterwards&) = delete;
};

} // namespace

void PlayScenario(const Scenario& scenario, const std::filesystem::path& pluginLibrary, ScenarioPrinter& printer)
{
    const FreshFrameworkAfterwards fresh;
    const FrameworkDirectory folder(pluginLibrary);
    Standin::SetCurrentDir(folder.Root().string());
    if (scenario.config) {
        folder.WriteConfig(scenario.config->text);
    }
    BuildWorld(scenario.world);

    printer.BeginScenario(scenario);
    Standin::GetJournal().SetListener([&printer](const nlohmann::json& event) { printer.Event(event); });
    Standin::PluginLoader loader;
    const StepStage stage{folder, loader};
    for (const Step& step : scenario.steps) {
        printer.BeginStep(step);
        try {
            step.kind->play(stage, step);
        } catch (const PluginLibraryError&) {
            throw;
        } catch (const std::exception& error) {
            // The real host would not survive an exception thrown into the game;
            // the stand-in reports it and goes on, so the rest can still be read.
            Record({{"event", "exception"}, {"error", BoundedText(error.what())}});
        }
        Standin::GetWorld().RecordFieldChanges(Standin::GetJournal());
    }
    if (loader.IsLoaded()) {
        Record({{"event", "shutdown"}});
        try {
            loader.Detach();
        } catch (const std::exception& error) {
            Record({{"event", "exception"}, {"error", BoundedText(error.what())}});
        }
    }
    printer.EndScenario();
}
