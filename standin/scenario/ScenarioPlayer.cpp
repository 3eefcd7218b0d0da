#include "ScenarioPlayer.h"

#include "CommandRegistry.h"
#include "FrameworkDirectory.h"
#include "GameWorld.h"
#include "Journal.h"
#include "PluginLoader.h"
#include "RconConnection.h"
#include "Standin.h"
#include "TextConversion.h"
#include "WorldBuilder.h"
#include "WorldLookup.h"
#include "AsaApi/Rcon.h"

#include <exception>

namespace {

void Record(nlohmann::json event) { Standin::GetJournal().Record(std::move(event)); }

class StepRunner {
public:
    StepRunner(const FrameworkDirectory& directory, Standin::PluginLoader& pluginLoader)
        : folder(directory), loader(pluginLoader)
    {
    }

    void Run(const Step& step)
    {
        Standin::GameWorld& world = Standin::GetWorld();
        switch (step.kind) {
        case StepKind::Attach:
            Attach();
            break;
        case StepKind::Detach:
            loader.Detach();
            break;
        case StepKind::Use:
            world.UseItem(Lookup<Standin::GameItem>(step.item), Lookup<Standin::GameItem>(step.other), step.value);
            break;
        case StepKind::ConsumeAmmo:
            world.ConsumeAmmo(Lookup<Standin::GameWeapon>(step.weapon), step.value);
            break;
        case StepKind::RemoveClipAmmo:
            world.RemoveClipAmmo(Lookup<Standin::GameItem>(step.item), step.flag);
            break;
        case StepKind::AddDurability:
            world.AddDurability(Lookup<Standin::GameItem>(step.item), step.durability, step.flag);
            break;
        case StepKind::Console:
            if (!Standin::GetCommandRegistry().ExecuteConsole(
                    reinterpret_cast<APlayerController*>(Lookup<Standin::GamePlayer>(step.player)), step.text)) {
                Record({{"event", "command_unknown"}, {"channel", "console"}, {"text", step.text}});
            }
            break;
        case StepKind::Rcon:
            Rcon(step);
            break;
        case StepKind::ReplaceConfig:
            folder.WriteConfig(step.config.text);
            break;
        case StepKind::DeleteConfig:
            folder.DeleteConfig();
            break;
        }
    }

private:
    // An exception from the plug-in's attach is part of the story; a library that
    // cannot be loaded at all is not.
    void Attach()
    {
        try {
            loader.Attach(folder.Library().string());
        } catch (const std::exception& error) {
            if (!loader.IsLoaded()) {
                throw PluginLibraryError(error.what());
            }
            Record({{"event", "attach_failed"}, {"error", error.what()}});
        }
    }

    void Rcon(const Step& step)
    {
        Standin::RconConnection connection{step.connection, nullptr};
        RCONPacket packet;
        packet.id = step.requestId;
        packet.type = kRconExecCommand;
        packet.body = Standin::MakeFString(step.text);
        packet.length = static_cast<std::int32_t>(step.text.size() + 10);
        if (!Standin::GetCommandRegistry().ExecuteRcon(reinterpret_cast<RCONClientConnection*>(&connection),
                                                       packet)) {
            Record({{"event", "command_unknown"}, {"channel", "rcon"}, {"text", step.text}});
        }
    }

    const FrameworkDirectory& folder;
    Standin::PluginLoader& loader;
};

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
    StepRunner runner(folder, loader);
    for (const Step& step : scenario.steps) {
        printer.BeginStep(step);
        try {
            runner.Run(step);
        } catch (const PluginLibraryError&) {
            throw;
        } catch (const std::exception& error) {
            // The real host would not survive an exception thrown into the game;
            // the stand-in reports it and goes on, so the rest can still be read.
            Record({{"event", "exception"}, {"error", error.what()}});
        }
        Standin::GetWorld().RecordFieldChanges(Standin::GetJournal());
    }
    if (loader.IsLoaded()) {
        Record({{"event", "shutdown"}});
        try {
            loader.Detach();
        } catch (const std::exception& error) {
            Record({{"event", "exception"}, {"error", error.what()}});
        }
    }
    printer.EndScenario();
}
